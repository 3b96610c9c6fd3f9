#include "engine/RelancesMoteur.h"

#include "engine/DecodageReponse.h"
#include "engine/TexteJSON.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// A text member of an object answer, only when it is a JSON string.
QString texteDe(const JSONValeur &objet, const QString &cle)
{
    const std::optional<JSONValeur> v = objet.valeur(cle);
    return v ? v->texteBrut().value_or(QString()) : QString();
}

bool drapeauDe(const JSONValeur &objet, const QString &cle)
{
    const std::optional<JSONValeur> v = objet.valeur(cle);
    return v ? v->lireBooleen().value_or(false) : false;
}

// The members of an object answer whose value is a JSON string.
QMap<QString, QString> tableDeTextes(const JSONValeur &reponse)
{
    QMap<QString, QString> table;
    if (reponse.genre() != JSONValeur::Genre::Objet)
        return table;
    const JSONValeur::Objet *objet = reponse.entrees();
    for (auto it = objet->cbegin(); it != objet->cend(); ++it) {
        if (const std::optional<QString> t = it.value().texteBrut())
            table.insert(it.key(), *t);
    }
    return table;
}

// A day offset typed as a number or as a decimal text ("3,5" reads 3).
std::optional<int> jourLu(const JSONValeur &v)
{
    double x = 0;
    if (v.genre() == JSONValeur::Genre::Nombre) {
        x = v.nombreDecimal().value_or(NAN);
    } else if (const std::optional<QString> t = v.texteBrut()) {
        bool ok = false;
        x = QString(*t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (!std::isfinite(x) || std::abs(x) > 1e9)
        return std::nullopt;
    return int(std::trunc(x));
}

// Only a running sequence can have a step due or to write: the script gets
// those contacts alone (with `jour`, only those whose next step is due by
// then), with what it reads of them, so that a large workspace does not
// cross into the script whole: reading it there costs far more than here.
QList<Contact> avecSequenceActive(const QList<Contact> &contacts, const std::optional<QString> &jour = std::nullopt)
{
    QList<Contact> r;
    for (const Contact &c : contacts) {
        if (!c.relance || !c.relance->estActive() || (jour && !c.relance->etapeSuivante(*jour)))
            continue;
        Contact reduit;
        reduit.id = c.id;
        reduit.prenom = c.prenom;
        reduit.nom = c.nom;
        reduit.etape = c.etape;
        reduit.relance = c.relance;
        r.append(reduit);
    }
    return r;
}

QString rythmeIllisible()
{
    return QCoreApplication::translate("RelancesMoteur", "Rythme illisible.");
}

} // namespace

QString RelancesMoteur::quand(const std::optional<QString> &maintenant) const
{
    return maintenant ? *maintenant : m_moteur.maintenant();
}

SequenceRelance RelancesMoteur::appelerSequence(const QString &fonction, const ArgumentsMoteur &arguments)
{
    return m_moteur.appelerEnregistrement<SequenceRelance>(fonction, arguments);
}

std::optional<SequenceRelance> RelancesMoteur::normaliserRelances(const JSONValeur &proposition,
                                                                   const JSONValeur &contexte)
{
    const JSONValeur reponse = m_moteur.appelerJSON(QStringLiteral("normaliserRelances"),
                                                    {texteJSON(proposition), texteJSON(contexte)});
    if (reponse.estNull())
        return std::nullopt;
    std::optional<SequenceRelance> s = decoderReponse<SequenceRelance>(reponse);
    if (!s)
        throw ErreurMoteur::decodage(
            QStringLiteral("Moteur.normaliserRelances : la réponse n'a pas la forme attendue."));
    return s;
}

SequenceRelance RelancesMoteur::activerRelance(const SequenceRelance &sequence, const QString &appelId,
                                               const std::optional<QString> &maintenant,
                                               const std::optional<QString> &compteId)
{
    return appelerSequence(QStringLiteral("activerRelance"),
                           {texteJSON(sequence), appelId, quand(maintenant), compteId.value_or(QString())});
}

SequenceRelance RelancesMoteur::relanceEvenement(const SequenceRelance &sequence, const JSONValeur &evenement,
                                                 const std::optional<QString> &maintenant)
{
    return appelerSequence(QStringLiteral("relanceEvenement"),
                           {texteJSON(sequence), texteJSON(evenement), quand(maintenant)});
}

SequenceRelance RelancesMoteur::marquerRelanceEnvoyee(const SequenceRelance &sequence, const QString &etapeId,
                                                      const JSONValeur &details)
{
    return appelerSequence(QStringLiteral("marquerRelanceEnvoyee"),
                           {texteJSON(sequence), etapeId, texteJSON(details)});
}

SequenceRelance RelancesMoteur::annulerEnvoiRelance(const SequenceRelance &sequence, const QString &etapeId)
{
    return appelerSequence(QStringLiteral("annulerEnvoiRelance"), {texteJSON(sequence), etapeId});
}

SequenceRelance RelancesMoteur::modifierEtapeRelance(const SequenceRelance &sequence, const QString &etapeId,
                                                     const JSONValeur &modifications)
{
    return appelerSequence(QStringLiteral("modifierEtapeRelance"),
                           {texteJSON(sequence), etapeId, texteJSON(modifications)});
}

SequenceRelance RelancesMoteur::supprimerEtapeRelance(const SequenceRelance &sequence, const QString &etapeId,
                                                      const std::optional<QString> &maintenant)
{
    return appelerSequence(QStringLiteral("supprimerEtapeRelance"),
                           {texteJSON(sequence), etapeId, quand(maintenant)});
}

SequenceRelance RelancesMoteur::changerCanalRelance(const SequenceRelance &sequence, const QString &canal)
{
    return appelerSequence(QStringLiteral("changerCanalRelance"), {texteJSON(sequence), canal});
}

SequenceRelance RelancesMoteur::appliquerRedaction(const SequenceRelance &sequence, const QString &etapeId,
                                                   const JSONValeur &reponse,
                                                   const std::optional<QString> &maintenant)
{
    return appelerSequence(QStringLiteral("appliquerRedaction"),
                           {texteJSON(sequence), etapeId, texteJSON(reponse), quand(maintenant)});
}

QMap<QString, QString> RelancesMoteur::statutsRelance(const SequenceRelance &sequence, const QString &jour)
{
    try {
        return tableDeTextes(m_moteur.appelerJSON(QStringLiteral("statutsRelance"), {texteJSON(sequence), jour}));
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return {};
}

QStringList RelancesMoteur::apercuSuiteRelance(const SequenceRelance &sequence, int nombre)
{
    try {
        return m_moteur.appelerJSON(QStringLiteral("apercuSuiteRelance"), {texteJSON(sequence), nombre}).textes();
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return {};
}

QList<RelanceDuJour> RelancesMoteur::relancesDuJour(const QList<Contact> &contacts, const QString &jour)
{
    const JSONValeur reponse = m_moteur.appelerJSON(QStringLiteral("relancesDuJour"),
                                                    {texteJSON(avecSequenceActive(contacts, jour)), jour});
    QList<RelanceDuJour> liste;
    const std::optional<JSONValeur::Tableau> elements = reponse.elements();
    if (!elements)
        return liste;
    for (const JSONValeur &e : *elements)
        liste.append({texteDe(e, QStringLiteral("contactId")), texteDe(e, QStringLiteral("etapeId")),
                      drapeauDe(e, QStringLiteral("enRetard"))});
    return liste;
}

QList<EtapeAEcrire> RelancesMoteur::etapesAEcrire(const QList<Contact> &contacts,
                                                  const std::optional<QString> &maintenant)
{
    QList<EtapeAEcrire> liste;
    try {
        const JSONValeur reponse = m_moteur.appelerJSON(QStringLiteral("etapesAEcrire"),
                                                        {texteJSON(avecSequenceActive(contacts)), quand(maintenant)});
        const std::optional<JSONValeur::Tableau> elements = reponse.elements();
        if (!elements)
            return liste;
        for (const JSONValeur &e : *elements)
            liste.append({texteDe(e, QStringLiteral("contactId")), texteDe(e, QStringLiteral("etapeId")),
                          texteDe(e, QStringLiteral("date"))});
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return liste;
}

QMap<QString, QString> RelancesMoteur::libellesArret()
{
    try {
        const JSONValeur reponse = m_moteur.appelerJSON(QStringLiteral("relancesInfos"));
        return tableDeTextes(reponse.valeur(QStringLiteral("libellesArret")).value_or(JSONValeur()));
    } catch (const ErreurMoteur &) {
    }
    return {};
}

QString RelancesMoteur::hoteWhatsApp()
{
    try {
        return texteDe(m_moteur.appelerJSON(QStringLiteral("relancesInfos")), QStringLiteral("hoteWhatsApp"));
    } catch (const ErreurMoteur &) {
    }
    return {};
}

JSONValeur RelancesMoteur::payloadRedaction(const QString &contactId, const QString &etapeId, const QString &mode,
                                            const std::optional<QString> &compteId)
{
    const JSONValeur options = JSONValeur::objet({{QStringLiteral("mode"), mode},
                                                  {QStringLiteral("compteId"), compteId.value_or(QString())},
                                                  {QStringLiteral("maintenant"), m_moteur.maintenant()}});
    return m_moteur.appelerJSON(QStringLiteral("payloadRedaction"), {contactId, etapeId, texteJSON(options)});
}

JSONValeur RelancesMoteur::planRelances(const JSONValeur &demande)
{
    return m_moteur.appelerAvecJSON(demande, QStringLiteral("planRelances"));
}

JSONValeur RelancesMoteur::relancesDemo(const JSONValeur &demande)
{
    return m_moteur.appelerAvecJSON(demande, QStringLiteral("relancesDemo"));
}

ReglagesRelances RelancesMoteur::normaliserReglagesRelances(const std::optional<ReglagesRelances> &reglages)
{
    try {
        const QString texte = reglages ? texteJSON(*reglages) : QStringLiteral("null");
        const JSONValeur reponse = m_moteur.appelerJSON(QStringLiteral("normaliserReglagesRelances"), {texte});
        if (std::optional<ReglagesRelances> r = decoderReponse<ReglagesRelances>(reponse))
            return *r;
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return reglages.value_or(ReglagesRelances::parDefaut());
}

std::variant<QList<int>, QString> RelancesMoteur::lireRythme(const QString &texte)
{
    JSONValeur reponse;
    try {
        reponse = m_moteur.appelerJSON(QStringLiteral("lireRythme"), {texte});
    } catch (const ErreurMoteur &) {
        return rythmeIllisible();
    }
    if (const std::optional<JSONValeur> e = reponse.valeur(QStringLiteral("erreur"))) {
        if (const std::optional<QString> t = e->texteBrut())
            return *t;
    }
    QList<int> jours;
    const std::optional<JSONValeur> liste = reponse.valeur(QStringLiteral("jours"));
    if (liste) {
        for (const JSONValeur &v : liste->elements().value_or(JSONValeur::Tableau())) {
            if (const std::optional<int> n = jourLu(v))
                jours.append(*n);
        }
    }
    return jours;
}

QString RelancesMoteur::texteRythme(const QList<int> &jours, bool sansSuite)
{
    QString texte;
    try {
        const QJSValue reponse = m_moteur.appeler(QStringLiteral("texteRythme"), {texteJSON(jours)});
        texte = reponse.toString();
    } catch (const ErreurMoteur &) {
        QStringList morceaux;
        for (int n : jours)
            morceaux.append(QStringLiteral("J+%1").arg(n));
        texte = morceaux.join(QStringLiteral(", "));
    }
    if (sansSuite) {
        const qsizetype i = texte.indexOf(QStringLiteral(", puis tous les 3 mois"));
        if (i >= 0)
            texte.truncate(i);
    }
    return texte;
}

QString RelancesMoteur::jourOuvre(const QString &jour)
{
    try {
        const QJSValue reponse = m_moteur.appeler(QStringLiteral("jourOuvre"), {jour, 1});
        if (!reponse.isUndefined() && !reponse.isNull())
            return reponse.toString();
    } catch (const ErreurMoteur &) {
    }
    return jour;
}

JourReprise RelancesMoteur::jourReprise(const JSONValeur &details, const std::optional<QString> &maintenant)
{
    JourReprise r;
    try {
        const JSONValeur reponse = m_moteur.appelerJSON(QStringLiteral("jourReprise"),
                                                        {texteJSON(details), quand(maintenant)});
        if (reponse.genre() == JSONValeur::Genre::Objet) {
            if (const std::optional<JSONValeur> d = reponse.valeur(QStringLiteral("date")))
                r.date = d->texteBrut();
            if (const std::optional<JSONValeur> e = reponse.valeur(QStringLiteral("erreur")))
                r.erreur = e->texteBrut();
        }
    } catch (const ErreurMoteur &) {
        r.erreur = QCoreApplication::translate("RelancesMoteur", "Date illisible.");
    }
    return r;
}

ContactApresReponse RelancesMoteur::contactApresReponse(const Contact &contact, const QString &type,
                                                        const JSONValeur &details,
                                                        const std::optional<QString> &maintenant)
{
    JSONValeur d = details.genre() == JSONValeur::Genre::Objet ? details : JSONValeur::objet({});
    d.definirValeur(JSONValeur(quand(maintenant)), QStringLiteral("maintenant"));
    const JSONValeur reponse = m_moteur.appelerJSON(QStringLiteral("contactApresReponse"),
                                                    {texteJSON(contact), type, texteJSON(d)});
    ContactApresReponse r;
    if (reponse.genre() != JSONValeur::Genre::Objet)
        return r;
    if (const std::optional<JSONValeur> p = reponse.valeur(QStringLiteral("patch")))
        r.patch = *p;
    r.perdu = drapeauDe(reponse, QStringLiteral("perdu"));
    const std::optional<JSONValeur> interaction = reponse.valeur(QStringLiteral("interaction"));
    if (interaction && interaction->genre() == JSONValeur::Genre::Objet) {
        r.titreInteraction = texteDe(*interaction, QStringLiteral("titre"));
        r.resumeInteraction = texteDe(*interaction, QStringLiteral("resume"));
    }
    return r;
}

bool RelancesMoteur::doitPasserEnSommeil(const Contact &contact, const QString &jour)
{
    try {
        return m_moteur.appeler(QStringLiteral("doitPasserEnSommeil"), {texteJSON(contact), jour}).toBool();
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return false;
}

std::optional<JSONValeur> RelancesMoteur::passerEnSommeil(const Contact &contact,
                                                          const std::optional<QString> &maintenant)
{
    try {
        const JSONValeur r = m_moteur.appelerJSON(QStringLiteral("passerEnSommeil"),
                                                  {texteJSON(contact), quand(maintenant)});
        if (!r.estNull())
            return r;
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return std::nullopt;
}

std::optional<JSONValeur> RelancesMoteur::reveilApresAppel(const Contact &contact, const QString &appelId,
                                                           const QString &debut)
{
    try {
        const JSONValeur appel = JSONValeur::objet({{QStringLiteral("id"), appelId}, {QStringLiteral("debut"), debut}});
        const JSONValeur r = m_moteur.appelerJSON(QStringLiteral("reveilApresAppel"),
                                                  {texteJSON(contact), texteJSON(appel)});
        if (!r.estNull())
            return r;
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return std::nullopt;
}

CanauxContact RelancesMoteur::canauxContact(const std::optional<Contact> &contact)
{
    if (!contact)
        return {};
    try {
        const JSONValeur r = m_moteur.appelerJSON(QStringLiteral("canauxContact"), {texteJSON(*contact)});
        return {drapeauDe(r, QStringLiteral("whatsapp")), drapeauDe(r, QStringLiteral("email"))};
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return {};
}

std::optional<QUrl> RelancesMoteur::lienWhatsApp(const QString &numero, const QString &message)
{
    try {
        const QJSValue r = m_moteur.appeler(QStringLiteral("lienWhatsApp"), {numero, message});
        const QString texte = r.isString() ? r.toString() : QString();
        if (texte.isEmpty())
            return std::nullopt;
        const QUrl url(texte, QUrl::StrictMode);
        if (url.isValid() && !url.scheme().isEmpty() && !url.host().isEmpty())
            return url;
    } catch (const ErreurMoteur &) {
    }
    return std::nullopt;
}

QString RelancesMoteur::canalParDefaut(const std::optional<Contact> &contact)
{
    const CanauxContact canaux = canauxContact(contact);
    bool tutoie = false;
    if (contact && contact->registre) {
        const RegistreContact &r = *contact->registre;
        tutoie = r.force ? *r.force == QLatin1String("tu") : r.valeur == QLatin1String("tu");
    }
    try {
        const JSONValeur c = JSONValeur::objet({{QStringLiteral("whatsapp"), canaux.whatsapp},
                                                {QStringLiteral("email"), canaux.email}});
        const QJSValue r = m_moteur.appeler(QStringLiteral("canalParDefaut"), {texteJSON(c), tutoie});
        if (r.isString())
            return r.toString();
    } catch (const ErreurMoteur &) {
    }
    return QStringLiteral("email");
}

QMap<QString, StatsRelances> RelancesMoteur::statsRelances(const QList<Contact> &contacts, const JSONValeur &options)
{
    try {
        return lireStatsRelances(
            m_moteur.appelerJSON(QStringLiteral("statsRelances"), {texteJSON(contacts), texteJSON(options)}));
    } catch (const ErreurMoteur &) {
    } catch (const ErreurEncodageJSON &) {
    }
    return {};
}
