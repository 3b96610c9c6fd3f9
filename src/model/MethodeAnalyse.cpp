#include "model/MethodeAnalyse.h"

#include "ground/ChampsJSON.h"

#include <algorithm>
#include <cmath>

namespace {

std::optional<qint64> scoreBorne(const LecteurJSON &l, std::string_view cle)
{
    std::optional<qint64> s = l.decoderEntierSouple(cle);
    if (s)
        s = std::clamp<qint64>(*s, 0, 100);
    return s;
}

double valeurEtape(const EtapeMethode &etape)
{
    if (etape.score)
        return double(*etape.score);
    if (etape.statut == QLatin1String("solide"))
        return 88;
    if (etape.statut == QLatin1String("partiel"))
        return 60;
    if (etape.statut == QLatin1String("faible"))
        return 30;
    return 5;
}

} // namespace

namespace {
constexpr std::array champsCritereEtape{
    champ<&CritereEtape::texte>("texte"),
    champ<&CritereEtape::rempli>("rempli"),
};
} // namespace

std::optional<CritereEtape> CritereEtape::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsCritereEtape);
}

void CritereEtape::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsCritereEtape);
}

namespace {
constexpr std::array champsQuestionEtapeAnalyse{
    champ<&QuestionEtapeAnalyse::texte>("texte"),
    champ<&QuestionEtapeAnalyse::posee>("posee"),
};
} // namespace

std::optional<QuestionEtapeAnalyse> QuestionEtapeAnalyse::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsQuestionEtapeAnalyse);
}

void QuestionEtapeAnalyse::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsQuestionEtapeAnalyse);
}

bool EtapeMethode::estCouverte() const
{
    return couverte ? *couverte : statut != QLatin1String("non_couvert");
}

namespace {
constexpr std::array champsEtapeMethode{
    champ<&EtapeMethode::id>("id"),
    champ<&EtapeMethode::nom>("nom"),
    champ<&EtapeMethode::statut>("statut"),
    champ<&EtapeMethode::score>("score", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.score = scoreBorne(l, cle); }),
    champ<&EtapeMethode::commentaire>("commentaire"),
    champ<&EtapeMethode::poids>("poids"),
    champ<&EtapeMethode::couverte>("couverte"),
    champ<&EtapeMethode::preuve>("preuve"),
    champ<&EtapeMethode::criteres>("criteres",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.criteres = l.decoderListeSouple<CritereEtape>(cle);
            r.criteres.removeIf([](const CritereEtape &c) { return c.texte.isEmpty(); });
        }),
    champ<&EtapeMethode::corrigee>("corrigee"),
    champ<&EtapeMethode::questions>("questions",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.questions = l.decoderListeSouple<QuestionEtapeAnalyse>(cle);
            r.questions.removeIf([](const QuestionEtapeAnalyse &q) { return q.texte.isEmpty(); });
        }),
};
} // namespace

std::optional<EtapeMethode> EtapeMethode::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsEtapeMethode);
}

void EtapeMethode::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsEtapeMethode);
}

namespace {
constexpr std::array champsMethodeAnalyse{
    champ<&MethodeAnalyse::nom>("nom"),
    champ<&MethodeAnalyse::score>("score", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.score = scoreBorne(l, cle); }),
    champ<&MethodeAnalyse::frameworkId>("frameworkId"),
    champ<&MethodeAnalyse::etapes>("etapes"),
};
} // namespace

std::optional<MethodeAnalyse> MethodeAnalyse::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsMethodeAnalyse);
}

void MethodeAnalyse::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsMethodeAnalyse);
}

std::optional<qint64> scoreDepuisPreuves(std::optional<qint64> scoreDonne,
                                         const QList<EtapeMethode> &etapes)
{
    if (scoreDonne)
        return scoreDonne;
    if (etapes.isEmpty())
        return std::nullopt;
    double somme = 0, sommePonderee = 0, poidsTotal = 0;
    for (const EtapeMethode &etape : etapes) {
        const double valeur = valeurEtape(etape);
        // A negative or missing weight counts for nothing (NaN fails the test).
        const double poids = (etape.poids && *etape.poids >= 0) ? *etape.poids : 0;
        somme += valeur;
        sommePonderee += valeur * poids;
        poidsTotal += poids;
    }
    const double resultat = poidsTotal > 0 ? sommePonderee / poidsTotal : somme / double(etapes.size());
    return qint64(std::round(resultat));
}
