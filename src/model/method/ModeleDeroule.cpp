#include "model/method/ModeleDeroule.h"

#include "model/method/ReferentielVente.h"
#include "ground/DocumentJSON.h"

using texteMethode::localise;

namespace {

const ModeleDeroule *trouver(const ReferentielVente &ref, const QString &id)
{
    for (const ModeleDeroule &m : ref.modelesDeroule()) {
        if (m.id == id)
            return &m;
    }
    return nullptr;
}

// The flow of a template for a call type, when the template gives stages for it.
std::optional<DerouleAppel> derouleDuModele(const ReferentielVente &ref, const QString &id, const QString &typeAppel)
{
    const ModeleDeroule *m = trouver(ref, id);
    if (!m)
        return std::nullopt;
    const auto it = m->types.constFind(typeAppel);
    if (it == m->types.cend() || it->isEmpty())
        return std::nullopt;
    DerouleAppel d;
    d.type = typeAppel;
    d.modele = id;
    d.temps = *it;
    return d;
}

} // namespace

std::optional<ModeleDeroule> ModeleDeroule::depuisValeur(const JSONValeur &v)
{
    const std::optional<JSONValeur> id = v.valeur(QStringLiteral("id"));
    if (!v.entrees() || !id || !id->texteBrut() || id->texteBrut()->isEmpty())
        return std::nullopt;
    const auto texte = [&](const char *cle, const QString &defaut) {
        const std::optional<JSONValeur> t = v.valeur(QString::fromLatin1(cle));
        return t && t->texteBrut() ? *t->texteBrut() : defaut;
    };
    ModeleDeroule m;
    m.id = *id->texteBrut();
    m.label = texte("label", m.id);
    m.description = texte("description", QString());
    m.pourQui = texte("pourQui", QString());
    const std::optional<JSONValeur> conseille = v.valeur(QStringLiteral("conseille"));
    m.conseille = conseille && conseille->lireBooleen() == true;
    const std::optional<JSONValeur> types = v.valeur(QStringLiteral("types"));
    if (types && types->entrees()) {
        for (auto it = types->entrees()->cbegin(); it != types->entrees()->cend(); ++it) {
            const std::optional<JSONValeur::Tableau> etapes = it.value().elements();
            if (!etapes)
                continue;
            QList<EtapeFramework> temps;
            for (const JSONValeur &e : *etapes) {
                std::optional<EtapeFramework> etape = lireJSON<EtapeFramework>(e.donneesJSON());
                if (etape && !etape->nom.isEmpty())
                    temps.append(std::move(*etape));
            }
            if (!temps.isEmpty())
                m.types.insert(it.key(), std::move(temps));
        }
    }
    return m;
}

std::optional<ModeleDeroule> ModeleDeroule::modele(const QString &id)
{
    const auto ref = ReferentielVente::partage();
    const ModeleDeroule *m = trouver(*ref, id);
    return m ? std::optional<ModeleDeroule>(*m) : std::nullopt;
}

QString ModeleDeroule::libelle(const QString &id)
{
    if (id == QLatin1String("conserve"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Votre déroulé"));
    if (id != QLatin1String("maison")) {
        const auto ref = ReferentielVente::partage();
        if (const ModeleDeroule *m = trouver(*ref, id))
            return m->label;
    }
    return localise(QT_TRANSLATE_NOOP("Korvalis", "Process maison"));
}

QString ModeleDeroule::descriptionDe(const QString &id)
{
    if (id == QLatin1String("maison"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Collez votre script ou votre process : l'IA en tire le déroulé, vous le relisez avant de "
                        "le garder."));
    if (id == QLatin1String("conserve"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Le déroulé que suivait votre équipe avant le 13 octobre, gardé tel quel."));
    const auto ref = ReferentielVente::partage();
    const ModeleDeroule *m = trouver(*ref, id);
    return m ? m->description : QString();
}

QStringList ModeleDeroule::typesAppel(const QString &id)
{
    const auto ref = ReferentielVente::partage();
    const ModeleDeroule *m = trouver(*ref, id);
    QStringList types;
    if (!m)
        return types;
    for (const QString &t : ref->typesPourMethode()) {
        if (m->types.contains(t))
            types.append(t);
    }
    return types;
}

QStringList ModeleDeroule::idsPourType(const QString &typeAppel)
{
    const auto ref = ReferentielVente::partage();
    QStringList ids{QStringLiteral("simple")};
    for (const ModeleDeroule &m : ref->modelesDeroule()) {
        if (m.id != QLatin1String("simple") && m.types.contains(typeAppel) && !ids.contains(m.id))
            ids.append(m.id);
    }
    return ids;
}

QStringList ModeleDeroule::idsProposes()
{
    const auto ref = ReferentielVente::partage();
    QStringList ids;
    for (const ModeleDeroule &m : ref->modelesDeroule()) {
        if (m.id != QLatin1String("simple"))
            ids.append(m.id);
    }
    return ids;
}

DerouleAppel ModeleDeroule::deroule(const QString &modele, const QString &typeAppel)
{
    const auto ref = ReferentielVente::partage();
    if (std::optional<DerouleAppel> d = derouleDuModele(*ref, modele, typeAppel))
        return *d;
    if (std::optional<DerouleAppel> d = derouleDuModele(*ref, QStringLiteral("simple"), typeAppel))
        return *d;
    // No template covers the call type: one stage carrying the catalog's objective.
    EtapeFramework appel;
    appel.id = QStringLiteral("appel");
    appel.nom = localise(QT_TRANSLATE_NOOP("Korvalis", "Appel"));
    appel.poids = 100;
    if (const std::optional<LigneTypeAppel> t = ref->typeAppel(typeAppel))
        appel.objectif = t->objectif;
    DerouleAppel d;
    d.type = typeAppel;
    d.modele = QStringLiteral("simple");
    d.temps = {appel};
    return d;
}

QList<DerouleAppel> ModeleDeroule::deroules(const QString &modele)
{
    QList<DerouleAppel> liste;
    for (const QString &t : ReferentielVente::partage()->typesPourMethode())
        liste.append(deroule(modele, t));
    return liste;
}

QString ModeleDeroule::libelleChoix(const QString &choix)
{
    if (choix == QLatin1String("simple"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Simple"));
    if (choix == QLatin1String("maison") || choix == QLatin1String("conserve"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Ma façon"));
    return libelle(choix);
}

QString ModeleDeroule::resumeChoix(const QString &choix)
{
    if (choix == QLatin1String("simple"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Accroche, questions, suite"));
    if (choix == QLatin1String("spin"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Questions qui creusent"));
    if (choix == QLatin1String("challenger"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Apprendre au client"));
    if (choix == QLatin1String("sandler"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Cadre, douleur, budget"));
    return localise(QT_TRANSLATE_NOOP("Korvalis", "Vos propres étapes"));
}
