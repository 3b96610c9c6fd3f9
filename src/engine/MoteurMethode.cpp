// Engine operations on the sales method: the cleaning of briefs, step guides,
// grids and methods that the AI service returns, the grid and the steps of a
// call type, the phase of a step and its live instruction, and what the
// rules script recognises in a call (qualification heard, questions asked).
// Each operation sends records as their JSON text and reads the answer with
// the failure policy it states in Moteur.h.

#include "engine/Moteur.h"

#include "model/method/BriefQualification.h"
#include "engine/DecodageReponse.h"
#include "model/method/EtapeFramework.h"
#include "model/method/FrameworkVente.h"
#include "model/method/ItemEntendu.h"
#include "engine/TexteJSON.h"
#include "model/Brief.h"
#include "model/PartiesAnalyse.h"

#include <cmath>
#include <limits>

namespace {

// A positive whole number read from a number, or from a text whose comma is
// a decimal point; nothing otherwise.
std::optional<qint64> entierPositif(const std::optional<JSONValeur> &v)
{
    if (!v)
        return std::nullopt;
    double x = std::numeric_limits<double>::quiet_NaN();
    if (v->genre() == JSONValeur::Genre::Nombre) {
        x = v->nombreBrut();
    } else if (const std::optional<QString> t = v->texteBrut()) {
        bool ok = false;
        x = QString(*t).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (!std::isfinite(x) || x <= 0 || x >= 9.2e18)
        return std::nullopt;
    const qint64 entier = qint64(std::trunc(x));
    return entier > 0 ? std::optional<qint64>(entier) : std::nullopt;
}

} // namespace

// ---- Briefs, guides, grids, methods ----

QList<BriefEtape> Moteur::normaliserBriefEtapes(const QList<BriefEtape> &etapes, const FrameworkVente &framework)
{
    return decoderListeReponse<BriefEtape>(
        appelerJSON(QStringLiteral("normaliserBriefEtapes"), {texteJSON(etapes), texteJSON(framework)}));
}

QList<BriefQualification> Moteur::normaliserBriefQualification(const QList<BriefQualification> &lignes,
                                                               const GrilleQualification &grille)
{
    return decoderListeReponse<BriefQualification>(
        appelerJSON(QStringLiteral("normaliserBriefQualification"), {texteJSON(lignes), texteJSON(grille)}));
}

JSONValeur Moteur::payloadGuideEtapes(const FrameworkVente &framework, const QStringList &etapeIds)
{
    return appelerJSON(QStringLiteral("payloadGuideEtapes"),
                       {texteJSON(framework), JSONValeur::tableauDeTextes(etapeIds).texteJSON()});
}

QList<BriefEtape> Moteur::normaliserGuideEtapes(const JSONValeur &reponse, const QList<EtapeFramework> &etapes)
{
    return decoderListeReponse<BriefEtape>(
        appelerJSON(QStringLiteral("normaliserGuideEtapes"), {reponse.texteJSON(), texteJSON(etapes)}));
}

GrilleDepuisTexte Moteur::normaliserGrilleTexte(const JSONValeur &reponse)
{
    const JSONValeur r = appelerJSON(QStringLiteral("normaliserGrilleTexte"), {reponse.texteJSON()});
    GrilleDepuisTexte resultat;
    if (!r.entrees())
        return resultat;
    if (const std::optional<JSONValeur> g = r.valeur(QStringLiteral("grille")); g && !g->estNull())
        resultat.grille = decoderReponse<GrilleQualification>(*g);
    if (const std::optional<JSONValeur> c = r.valeur(QStringLiteral("conseils"))) {
        for (const JSONValeur &e : c->elements().value_or(JSONValeur::Tableau())) {
            if (const std::optional<QString> t = e.texteBrut(); t && !t->isEmpty())
                resultat.conseils.append(*t);
        }
    }
    return resultat;
}

std::optional<GrilleQualification> Moteur::grilleDuType(const std::optional<GrilleQualification> &grille,
                                                        const QString &typeAppel)
{
    ArgumentMoteur argGrille = nullptr;
    if (grille) {
        try {
            argGrille = texteJSON(*grille);
        } catch (const ErreurEncodageJSON &) {
            argGrille = nullptr;
        }
    }
    try {
        const JSONValeur r = appelerJSON(QStringLiteral("grilleDuType"), {argGrille, typeAppel});
        if (r.estNull())
            return std::nullopt;
        return decoderReponse<GrilleQualification>(r);
    } catch (const ErreurMoteur &) {
        return std::nullopt;
    }
}

JSONValeur Moteur::normaliserFrameworkTexte(const JSONValeur &reponse)
{
    return appelerJSON(QStringLiteral("normaliserFrameworkTexte"), {reponse.texteJSON()});
}

QString Moteur::phaseDeduite(const EtapeFramework &etape)
{
    try {
        const QJSValue r = appeler(QStringLiteral("phaseDeduite"), {texteJSON(etape)});
        return r.isString() ? r.toString() : QString();
    } catch (const ErreurMoteur &) {
        return {};
    } catch (const ErreurEncodageJSON &) {
        return {};
    }
}

LimitesFichiers Moteur::limitesFichiers()
{
    LimitesFichiers limites;
    JSONValeur r;
    try {
        r = appelerJSON(QStringLiteral("fichiersProcess"));
    } catch (const ErreurMoteur &) {
        return limites;
    }
    if (!r.entrees())
        return limites;
    limites.max = entierPositif(r.valeur(QStringLiteral("max"))).value_or(limites.max);
    limites.octetsMax = entierPositif(r.valeur(QStringLiteral("octetsMax"))).value_or(limites.octetsMax);
    limites.imageOctetsMax = entierPositif(r.valeur(QStringLiteral("imageOctetsMax"))).value_or(limites.imageOctetsMax);
    const std::optional<JSONValeur> types = r.valeur(QStringLiteral("types"));
    // Held by name: a range over `*types->elements()` would walk a destroyed temporary.
    if (const std::optional<JSONValeur::Tableau> elements = types ? types->elements() : std::nullopt) {
        QStringList lus;
        for (const JSONValeur &e : *elements) {
            if (const std::optional<QString> t = e.texteBrut())
                lus.append(*t);
        }
        if (!lus.isEmpty())
            limites.types = lus;
    }
    return limites;
}

// ---- During a call ----

QList<ItemEntendu> Moteur::normaliserQualificationEntendue(const JSONValeur &entendus, const GrilleQualification &grille)
{
    try {
        return decoderListeReponse<ItemEntendu>(
            appelerJSON(QStringLiteral("normaliserQualificationEntendue"), {entendus.texteJSON(), texteJSON(grille)}));
    } catch (const ErreurMoteur &) {
        return {};
    } catch (const ErreurEncodageJSON &) {
        return {};
    }
}

QStringList Moteur::normaliserQuestionsPosees(const JSONValeur &posees, const JSONValeur &aReperer)
{
    QStringList cles;
    try {
        const JSONValeur r = appelerJSON(QStringLiteral("normaliserQuestionsPosees"),
                                         {posees.texteJSON(), aReperer.texteJSON()});
        for (const JSONValeur &e : r.elements().value_or(JSONValeur::Tableau())) {
            if (!e.entrees())
                continue;
            if (const std::optional<JSONValeur> cle = e.valeur(QStringLiteral("cle")); cle && cle->texteBrut())
                cles.append(*cle->texteBrut());
        }
    } catch (const ErreurMoteur &) {
        return {};
    }
    return cles;
}

std::optional<QStringList> Moteur::itemsDuType(const GrilleQualification &grille, const QString &typeAppel)
{
    try {
        const JSONValeur r = appelerJSON(QStringLiteral("itemsDuType"), {texteJSON(grille), typeAppel});
        const std::optional<JSONValeur::Tableau> elements = r.elements();
        if (!elements)
            return std::nullopt;
        QStringList ids;
        for (const JSONValeur &e : *elements) {
            if (const std::optional<QString> t = e.texteBrut())
                ids.append(*t);
        }
        return ids;
    } catch (const ErreurMoteur &) {
        return std::nullopt;
    } catch (const ErreurEncodageJSON &) {
        return std::nullopt;
    }
}

QString Moteur::phaseEtape(const EtapeFramework &etape, const QString &typeAppel)
{
    const QString cle = typeAppel + QLatin1Char('|') + etape.phase + QLatin1Char('|') + etape.nom + QLatin1Char('|')
        + etape.typesAppel.join(QLatin1Char(','));
    if (const auto it = m_cachePhases.constFind(cle); it != m_cachePhases.cend())
        return *it;
    try {
        const QJSValue r = appeler(QStringLiteral("phaseEtape"), {texteJSON(etape), typeAppel});
        if (!r.isString())
            return typeAppel;
        if (m_cachePhases.size() > 500)
            m_cachePhases.clear();
        m_cachePhases.insert(cle, r.toString());
        return r.toString();
    } catch (const ErreurMoteur &) {
        return typeAppel;
    } catch (const ErreurEncodageJSON &) {
        return typeAppel;
    }
}

std::optional<JSONValeur> Moteur::formeFramework(const FrameworkVente &framework)
{
    try {
        JSONValeur r = appelerJSON(QStringLiteral("formeFramework"), {texteJSON(framework)});
        if (r.estNull())
            return std::nullopt;
        return r;
    } catch (const ErreurMoteur &) {
        return std::nullopt;
    } catch (const ErreurEncodageJSON &) {
        return std::nullopt;
    }
}

std::optional<GrilleQualification> Moteur::grilleFramework(const FrameworkVente &framework)
{
    try {
        const JSONValeur r = appelerJSON(QStringLiteral("grilleFramework"), {texteJSON(framework)});
        if (r.estNull())
            return std::nullopt;
        return decoderReponse<GrilleQualification>(r);
    } catch (const ErreurMoteur &) {
        return std::nullopt;
    } catch (const ErreurEncodageJSON &) {
        return std::nullopt;
    }
}

QStringList Moteur::etapesPourType(const FrameworkVente &framework, const QString &typeAppel)
{
    QStringList ids;
    try {
        const JSONValeur r = appelerJSON(QStringLiteral("etapesPourType"), {texteJSON(framework), typeAppel});
        const std::optional<JSONValeur> etapes = r.entrees() ? r.valeur(QStringLiteral("etapes")) : std::nullopt;
        for (const JSONValeur &e : etapes ? etapes->elements().value_or(JSONValeur::Tableau()) : JSONValeur::Tableau()) {
            if (!e.entrees())
                continue;
            if (const std::optional<JSONValeur> id = e.valeur(QStringLiteral("id")); id && id->texteBrut())
                ids.append(*id->texteBrut());
        }
    } catch (const ErreurMoteur &) {
        return {};
    } catch (const ErreurEncodageJSON &) {
        return {};
    }
    return ids;
}

IssueAnalyse Moteur::normaliserIssue(const std::optional<JSONValeur> &proposee)
{
    try {
        const JSONValeur r = appelerJSON(QStringLiteral("normaliserIssue"),
                                         {proposee ? proposee->texteJSON() : QStringLiteral("null")});
        if (std::optional<IssueAnalyse> issue = decoderReponse<IssueAnalyse>(r))
            return *issue;
    } catch (const ErreurMoteur &) {
    }
    return IssueAnalyse();
}

std::optional<SyntheseManager> Moteur::normaliserSyntheseManager(const std::optional<JSONValeur> &synthese)
{
    if (!synthese)
        return std::nullopt;
    try {
        const JSONValeur r = appelerJSON(QStringLiteral("normaliserSyntheseManager"), {synthese->texteJSON()});
        if (r.entrees())
            return decoderReponse<SyntheseManager>(r);
    } catch (const ErreurMoteur &) {
    }
    return std::nullopt;
}

QString Moteur::consigneLive(const QString &demande, const QString &phase)
{
    try {
        const QJSValue r = appeler(QStringLiteral("consigneLive"), {demande, phase});
        return r.isString() ? r.toString() : QString();
    } catch (const ErreurMoteur &) {
        return {};
    }
}

std::optional<QString> Moteur::typeConsigne(const QString &demande, const JSONValeur &contexte)
{
    try {
        return appelerJSON(QStringLiteral("typeConsigne"), {demande, contexte.texteJSON()}).texteBrut();
    } catch (const ErreurMoteur &) {
        return std::nullopt;
    }
}
