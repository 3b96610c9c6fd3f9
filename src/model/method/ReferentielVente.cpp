#include "model/method/ReferentielVente.h"

#include "model/method/ContenuBilingue.h"
#include "ground/DocumentJSON.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

// ---- Reading the script's data ----

// A record read from one element of the data, written back to JSON text
// first as every reader of the data does.
template<typename T>
std::optional<T> lireElement(const JSONValeur &element)
{
    return lireJSON<T>(element.donneesJSON());
}

// The array under a key of the data object, when there is one.
std::optional<JSONValeur::Tableau> tableauDe(const JSONValeur &objet, const QString &cle)
{
    const std::optional<JSONValeur> v = objet.valeur(cle);
    return v ? v->elements() : std::nullopt;
}

QList<ModeleDeroule> lireModelesDeroule(const JSONValeur &donnees)
{
    QList<ModeleDeroule> liste;
    const auto elements = tableauDe(donnees, QStringLiteral("MODELES_DEROULE"));
    if (!elements)
        return liste;
    for (const JSONValeur &e : *elements) {
        if (std::optional<ModeleDeroule> m = ModeleDeroule::depuisValeur(e))
            liste.append(std::move(*m));
    }
    return liste;
}

QList<LevierAcheteur> lireLeviers(const JSONValeur &donnees, bool anglais)
{
    QList<LevierAcheteur> liste;
    if (const auto elements = tableauDe(donnees, QStringLiteral("LEVIERS_ACHETEUR"))) {
        for (const JSONValeur &e : *elements) {
            std::optional<LevierAcheteur> l = lireElement<LevierAcheteur>(e);
            if (l && !l->id.isEmpty())
                liste.append(std::move(*l));
        }
    }
    if (liste.isEmpty())
        liste.append(LevierAcheteur::parDefaut(anglais));
    return liste;
}

// The grids under a key: "id" (a text) becomes the method, "label" the name.
QList<GrilleQualification> lireGrilles(const JSONValeur &donnees, const QString &cle, bool exigerItems)
{
    QList<GrilleQualification> liste;
    const auto elements = tableauDe(donnees, cle);
    if (!elements)
        return liste;
    for (const JSONValeur &e : *elements) {
        const std::optional<JSONValeur> id = e.valeur(QStringLiteral("id"));
        if (!id || !id->texteBrut())
            continue;
        std::optional<GrilleQualification> g = lireElement<GrilleQualification>(e);
        if (!g || (exigerItems && g->items.isEmpty()))
            continue;
        g->methode = *id->texteBrut();
        if (const std::optional<JSONValeur> label = e.valeur(QStringLiteral("label")); label && label->texteBrut())
            g->nom = *label->texteBrut();
        liste.append(std::move(*g));
    }
    return liste;
}

QStringList listeOuDefaut(const std::optional<JSONValeur> &objet, const QString &cle, const QString &defaut)
{
    QStringList textes;
    if (objet) {
        if (const std::optional<JSONValeur> v = objet->valeur(cle))
            textes = v->textes();
    }
    return textes.isEmpty() ? QStringList{defaut} : textes;
}

QHash<QString, QString> lirePhrasesRecrites(const JSONValeur &donnees)
{
    QHash<QString, QString> table;
    const auto elements = tableauDe(donnees, QStringLiteral("PHRASES_RECRITES"));
    if (!elements)
        return table;
    for (const JSONValeur &e : *elements) {
        const QStringList paire = e.textes();
        if (paire.size() == 2)
            table.insert(paire.at(0), paire.at(1));
    }
    return table;
}

// The templates and grids of one language, from "CONTENUS_FR" or "CONTENUS_EN".
ContenusLangue lireContenus(const JSONValeur &donnees, const QString &membre)
{
    ContenusLangue contenus;
    const std::optional<JSONValeur> objet = donnees.valeur(membre);
    if (!objet || !objet->entrees() || objet->entrees()->isEmpty())
        return contenus;
    const auto estObjetNomme = [](const JSONValeur &e) {
        const std::optional<JSONValeur> id = e.valeur(QStringLiteral("id"));
        return e.entrees() && !e.entrees()->isEmpty() && id && id->texteBrut();
    };
    if (const auto modeles = tableauDe(*objet, QStringLiteral("MODELES_DEROULE"))) {
        for (const JSONValeur &m : *modeles) {
            if (!estObjetNomme(m))
                continue;
            QHash<QString, QList<EtapeFramework>> types;
            const std::optional<JSONValeur> v = m.valeur(QStringLiteral("types"));
            if (v && v->entrees()) {
                for (auto it = v->entrees()->cbegin(); it != v->entrees()->cend(); ++it) {
                    QList<EtapeFramework> &temps = types[it.key()];
                    for (const JSONValeur &t : it.value().elements().value_or(JSONValeur::Tableau())) {
                        if (std::optional<EtapeFramework> e = lireElement<EtapeFramework>(t))
                            temps.append(std::move(*e));
                    }
                }
            }
            contenus.deroules.insert(*m.valeur(QStringLiteral("id"))->texteBrut(), std::move(types));
        }
    }
    if (const auto grilles = tableauDe(*objet, QStringLiteral("GRILLES_QUALIFICATION"))) {
        for (const JSONValeur &g : *grilles) {
            if (!estObjetNomme(g))
                continue;
            QList<ItemQualification> items;
            const auto elements = tableauDe(g, QStringLiteral("items"));
            for (const JSONValeur &i : elements.value_or(JSONValeur::Tableau())) {
                if (std::optional<ItemQualification> item = lireElement<ItemQualification>(i))
                    items.append(std::move(*item));
            }
            contenus.grilles.insert(*g.valeur(QStringLiteral("id"))->texteBrut(), std::move(items));
        }
    }
    return contenus;
}

// The one call type of the catalog without the script.
QList<LigneTypeAppel> typesAppelIntegres(bool anglais)
{
    LigneTypeAppel decouverte;
    decouverte.id = QStringLiteral("decouverte");
    decouverte.label = anglais ? QStringLiteral("Discovery") : QStringLiteral("Découverte");
    decouverte.objectif = anglais
        ? QStringLiteral("Find the main pain, put a number on it and learn who decides.")
        : QStringLiteral("Identifier la douleur principale, la chiffrer et savoir qui décide.");
    return {decouverte};
}

// ---- The shared referentiel ----

QMutex &verrou()
{
    static QMutex m;
    return m;
}

std::function<ReferentielVente::Source()> &fabrique()
{
    static std::function<ReferentielVente::Source()> f;
    return f;
}

std::shared_ptr<const ReferentielVente> &instance()
{
    static std::shared_ptr<const ReferentielVente> r;
    return r;
}

} // namespace

ReferentielVente::ReferentielVente() : ReferentielVente(Source{JSONValeur(), typesAppelIntegres(false), false, {}}) {}

ReferentielVente::ReferentielVente(Source source) : m_source(std::move(source))
{
    const JSONValeur &d = m_source.donnees;
    m_modelesDeroule = lireModelesDeroule(d);
    m_leviers = lireLeviers(d, m_source.anglais);
    m_grilles = lireGrilles(d, QStringLiteral("GRILLES_QUALIFICATION"), true);
    if (m_grilles.isEmpty())
        m_grilles.append(GrilleQualification::bantParDefaut());
    m_grillesRetirees = lireGrilles(d, QStringLiteral("GRILLES_RETIREES"), false);

    std::optional<JSONValeur> prospection;
    if (const std::optional<JSONValeur> q = d.valeur(QStringLiteral("QUALIFICATION_PAR_TYPE")))
        prospection = q->valeur(QStringLiteral("prospection"));
    m_champsProspection = listeOuDefaut(prospection, QStringLiteral("champs"), QStringLiteral("douleur"));
    m_idsProspection = listeOuDefaut(prospection, QStringLiteral("ids"), QStringLiteral("situation"));

    m_phrasesRecrites = lirePhrasesRecrites(d);
    m_contenusFR = lireContenus(d, QStringLiteral("CONTENUS_FR"));
    m_contenusEN = lireContenus(d, QStringLiteral("CONTENUS_EN"));

    for (auto it = m_phrasesRecrites.cbegin(); it != m_phrasesRecrites.cend(); ++it) {
        m_questionsConnues.insert(it.key());
        m_questionsConnues.insert(it.value());
    }
    for (const ContenusLangue *c : {&m_contenusFR, &m_contenusEN}) {
        for (const auto &types : c->deroules) {
            for (const auto &temps : types) {
                for (const EtapeFramework &e : temps)
                    m_questionsConnues.unite(QSet<QString>(e.questions.cbegin(), e.questions.cend()));
            }
        }
    }
    for (const auto &[fr, en] : contenuBilingue::pairesEtapes()) {
        m_questionsConnues.unite(QSet<QString>(fr.questions.cbegin(), fr.questions.cend()));
        m_questionsConnues.unite(QSet<QString>(en.questions.cbegin(), en.questions.cend()));
    }
}

std::shared_ptr<const ReferentielVente> ReferentielVente::partage()
{
    std::function<Source()> f;
    {
        QMutexLocker garde(&verrou());
        if (instance())
            return instance();
        f = fabrique();
    }
    // Built outside the lock: the source may call the rules engine, whose
    // own readers may ask for the referentiel.
    auto construit = f ? std::make_shared<const ReferentielVente>(f()) : std::make_shared<const ReferentielVente>();
    QMutexLocker garde(&verrou());
    if (!instance())
        instance() = std::move(construit);
    return instance();
}

void ReferentielVente::definirSource(std::function<Source()> f)
{
    QMutexLocker garde(&verrou());
    fabrique() = std::move(f);
}

void ReferentielVente::definirPartage(std::shared_ptr<const ReferentielVente> referentiel)
{
    QMutexLocker garde(&verrou());
    instance() = std::move(referentiel);
}

QStringList ReferentielVente::typesArgumentaireDefaut() const
{
    if (m_source.typesArgumentaireDefaut)
        return *m_source.typesArgumentaireDefaut;
    return {QStringLiteral("prospection"), QStringLiteral("decouverte"), QStringLiteral("closing")};
}

std::optional<JSONValeur> ReferentielVente::grilleBrute(const QString &methode) const
{
    const auto elements = tableauDe(m_source.donnees, QStringLiteral("GRILLES_QUALIFICATION"));
    if (!elements)
        return std::nullopt;
    for (const JSONValeur &e : *elements) {
        const std::optional<JSONValeur> id = e.valeur(QStringLiteral("id"));
        if (e.entrees() && id && id->texteBrut() == methode)
            return e;
    }
    return std::nullopt;
}

std::optional<LigneTypeAppel> ReferentielVente::typeAppel(const QString &id) const
{
    for (const LigneTypeAppel &t : m_source.typesAppel) {
        if (t.id == id)
            return t;
    }
    return std::nullopt;
}

QString ReferentielVente::libelleTypeAppel(const QString &id) const
{
    const std::optional<LigneTypeAppel> t = typeAppel(id);
    return t ? t->label : id;
}

QString ReferentielVente::familleDe(const QString &id) const
{
    const std::optional<LigneTypeAppel> t = typeAppel(id);
    return t && t->famille ? *t->famille : QString();
}

QStringList ReferentielVente::typesPourMethode() const
{
    QStringList ids;
    for (const LigneTypeAppel &t : m_source.typesAppel) {
        if (t.id == QLatin1String("libre") || familleDe(t.id) == QLatin1String("reunion") || ids.contains(t.id))
            continue;
        ids.append(t.id);
    }
    return ids;
}

QStringList ReferentielVente::typesAppelStandard() const
{
    QStringList ids;
    for (const LigneTypeAppel &t : m_source.typesAppel) {
        const QString famille = t.famille.value_or(QString());
        const bool vente = famille != QLatin1String("client") && famille != QLatin1String("reunion");
        if (!vente || t.id == QLatin1String("libre") || familleDe(t.id) == QLatin1String("reunion")
            || ids.contains(t.id))
            continue;
        ids.append(t.id);
    }
    return ids;
}

QStringList ReferentielVente::phasesHistoriques() const
{
    const JSONValeur &d = m_source.donnees;
    if (d.entrees() && !d.entrees()->isEmpty()) {
        if (const auto it = d.entrees()->constFind(QStringLiteral("PHASES_HISTORIQUES")); it != d.entrees()->cend())
            return it->textes();
    }
    return {QStringLiteral("upsell"), QStringLiteral("retention")};
}

bool ReferentielVente::horsPhasesHistoriques(const QString &id) const
{
    return typeAppel(id) && familleDe(id) == QLatin1String("client") && !phasesHistoriques().contains(id);
}

std::optional<LevierAcheteur> LevierAcheteur::levier(const std::optional<QString> &id)
{
    if (!id)
        return std::nullopt;
    const auto ref = ReferentielVente::partage();
    for (const LevierAcheteur &l : ref->leviers()) {
        if (l.id == *id)
            return l;
    }
    return std::nullopt;
}

