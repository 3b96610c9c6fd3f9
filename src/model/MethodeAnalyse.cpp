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

std::optional<EtapeMethode> EtapeMethode::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    EtapeMethode etape;
    etape.id = l.decoderTexteSouple("id");
    etape.nom = l.decoderTexteSouple("nom");
    etape.statut = l.decoderTexteSouple("statut", QStringLiteral("non_couvert"));
    etape.score = scoreBorne(l, "score");
    etape.commentaire = l.decoderTexteSouple("commentaire");
    etape.poids = l.decoderNombreSouple("poids");
    etape.couverte = l.decoderBooleenStrict("couverte");
    etape.preuve = l.decoderTexteSouple("preuve");
    etape.criteres = l.decoderListeSouple<CritereEtape>("criteres");
    etape.criteres.removeIf([](const CritereEtape &c) { return c.texte.isEmpty(); });
    etape.corrigee = l.decoderBooleenStrict("corrigee");
    etape.questions = l.decoderListeSouple<QuestionEtapeAnalyse>("questions");
    etape.questions.removeIf([](const QuestionEtapeAnalyse &q) { return q.texte.isEmpty(); });
    return etape;
}

void EtapeMethode::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("nom", nom);
    e.champ("statut", statut);
    e.champ("score", score);
    e.champ("commentaire", commentaire);
    e.champ("poids", poids);
    e.champ("couverte", couverte);
    e.champ("preuve", preuve);
    e.champ("criteres", criteres);
    e.champ("corrigee", corrigee);
    e.champ("questions", questions);
    e.finObjet();
}

std::optional<MethodeAnalyse> MethodeAnalyse::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    MethodeAnalyse m;
    m.nom = l.decoderTexteSouple("nom");
    m.score = scoreBorne(l, "score");
    m.frameworkId = l.decoderTexteOptionnel("frameworkId");
    m.etapes = l.decoderListeSouple<EtapeMethode>("etapes");
    return m;
}

void MethodeAnalyse::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("nom", nom);
    e.champ("score", score);
    e.champ("frameworkId", frameworkId);
    e.champ("etapes", etapes);
    e.finObjet();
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
