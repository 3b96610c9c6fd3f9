#include "model/PartiesAnalyse.h"

#include "ground/ChampsJSON.h"

#include <QCoreApplication>

namespace {
constexpr std::array champsScoreDimension{
    champ<&ScoreDimension::score>("score"),
    champ<&ScoreDimension::commentaire>("commentaire"),
    champ<&ScoreDimension::preuve>("preuve"),
};
} // namespace

std::optional<ScoreDimension> ScoreDimension::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsScoreDimension);
}

void ScoreDimension::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsScoreDimension);
}

namespace {
constexpr std::array champsObjectionAnalyse{
    champ<&ObjectionAnalyse::libelle>("libelle"),
    champ<&ObjectionAnalyse::categorie>("categorie"),
    champ<&ObjectionAnalyse::tMs>("tMs"),
    champ<&ObjectionAnalyse::traitement>("traitement"),
    champ<&ObjectionAnalyse::reponseDonnee>("reponseDonnee"),
    champ<&ObjectionAnalyse::meilleureReponse>("meilleureReponse"),
    champ<&ObjectionAnalyse::etapeId>("etapeId"),
};
} // namespace

std::optional<ObjectionAnalyse> ObjectionAnalyse::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsObjectionAnalyse);
}

void ObjectionAnalyse::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsObjectionAnalyse);
}

namespace {
constexpr std::array champsMoment{
    champ<&Moment::tMs>("tMs"),
    champ<&Moment::type>("type"),
    champ<&Moment::texte>("texte"),
};
} // namespace

std::optional<Moment> Moment::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsMoment);
}

void Moment::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsMoment);
}

QString QuestionQuiMarche::libelleCategorie() const
{
    if (categorie == QLatin1String("douleur"))
        return QCoreApplication::translate("QuestionQuiMarche", "Douleur");
    if (categorie == QLatin1String("budget"))
        return QCoreApplication::translate("QuestionQuiMarche", "Budget");
    if (categorie == QLatin1String("decideur"))
        return QCoreApplication::translate("QuestionQuiMarche", "Décideur");
    if (categorie == QLatin1String("delai"))
        return QCoreApplication::translate("QuestionQuiMarche", "Délai");
    return QCoreApplication::translate("QuestionQuiMarche", "Info utile");
}

namespace {
constexpr std::array champsQuestionQuiMarche{
    champ<&QuestionQuiMarche::question>("question", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.question = l.decoderTexteSouple(cle).trimmed(); }),
    champ<&QuestionQuiMarche::etapeId>("etapeId"),
    champ<&QuestionQuiMarche::categorie>("categorie"),
    champ<&QuestionQuiMarche::info>("info"),
    champ<&QuestionQuiMarche::tMs>("tMs"),
};
} // namespace

std::optional<QuestionQuiMarche> QuestionQuiMarche::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsQuestionQuiMarche);
}

void QuestionQuiMarche::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsQuestionQuiMarche);
}

namespace {
constexpr std::array champsProchaineEtape{
    champ<&ProchaineEtape::action>("action"),
    champ<&ProchaineEtape::responsable>("responsable"),
    champ<&ProchaineEtape::echeance>("echeance"),
};
} // namespace

std::optional<ProchaineEtape> ProchaineEtape::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsProchaineEtape);
}

void ProchaineEtape::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsProchaineEtape);
}

namespace {
constexpr std::array champsEmailSuivi{
    champ<&EmailSuivi::objet>("objet"),
    champ<&EmailSuivi::corps>("corps"),
};
} // namespace

std::optional<EmailSuivi> EmailSuivi::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsEmailSuivi);
}

void EmailSuivi::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsEmailSuivi);
}

namespace {
constexpr std::array champsCoaching{
    champ<&Coaching::pointFort>("pointFort"),
    champ<&Coaching::aTravailler>("aTravailler"),
    champ<&Coaching::conseil>("conseil"),
};
} // namespace

std::optional<Coaching> Coaching::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsCoaching);
}

void Coaching::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsCoaching);
}

namespace {
constexpr std::array champsPlafond{
    champ<&Plafond::dimension>("dimension"),
    champ<&Plafond::max>("max"),
    champ<&Plafond::raison>("raison"),
};
} // namespace

std::optional<Plafond> Plafond::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsPlafond);
}

void Plafond::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsPlafond);
}

namespace {
constexpr std::array champsIssueAnalyse{
    champ<&IssueAnalyse::proposee>("proposee",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            const QString proposee = l.decoderTexteSouple(cle, QStringLiteral("aucune"));
            if (proposee == QLatin1String("gagne") || proposee == QLatin1String("perdu"))
                r.proposee = proposee;
        }),
    champ<&IssueAnalyse::raison>("raison"),
    champ<&IssueAnalyse::preuve>("preuve"),
};
} // namespace

std::optional<IssueAnalyse> IssueAnalyse::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsIssueAnalyse);
}

void IssueAnalyse::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsIssueAnalyse);
}

