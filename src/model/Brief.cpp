#include "model/Brief.h"

#include "ground/ChampsJSON.h"

// ---- QuestionCle ----

namespace {
constexpr std::array champsQuestionCle{
    champ<&QuestionCle::question>("question"),
    champ<&QuestionCle::tag>("tag"),
    champ<&QuestionCle::itemId>("itemId"),
    champ<&QuestionCle::etapeId>("etapeId"),
    champ<&QuestionCle::motsCles>("motsCles"),
};
} // namespace

std::optional<QuestionCle> QuestionCle::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsQuestionCle);
}

void QuestionCle::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsQuestionCle);
}

// ---- BriefEtape ----

namespace {
constexpr std::array champsBriefEtape{
    champ<&BriefEtape::etapeId>("etapeId"),
    champ<&BriefEtape::objectif>("objectif"),
    champ<&BriefEtape::questions>("questions",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.questions = l.decoderListeTextes(cle);
            r.questions.removeAll(QString());
        }),
    champ<&BriefEtape::transition>("transition"),
    champ<&BriefEtape::questionsALaMain>("questionsALaMain",
        &champsjson::lireDefaut<&BriefEtape::questionsALaMain>,
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            if (r.questionsALaMain)
                e.champ(cle, true);
        }),
};
} // namespace

std::optional<BriefEtape> BriefEtape::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsBriefEtape);
}

void BriefEtape::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsBriefEtape);
}

// ---- ObjectionProbable ----

namespace {
constexpr std::array champsObjectionProbable{
    champ<&ObjectionProbable::objection>("objection"),
    champ<&ObjectionProbable::parade>("parade"),
};
} // namespace

std::optional<ObjectionProbable> ObjectionProbable::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsObjectionProbable);
}

void ObjectionProbable::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsObjectionProbable);
}

// ---- Brief ----

std::optional<BriefEtape> Brief::briefEtape(const QString &etapeId) const
{
    const QString cherche = etapeId.normalized(QString::NormalizationForm_C);
    for (const BriefEtape &etape : briefEtapes) {
        if (etape.etapeId == etapeId || etape.etapeId.normalized(QString::NormalizationForm_C) == cherche)
            return etape;
    }
    return std::nullopt;
}

namespace {
constexpr std::array champsBrief{
    champ<&Brief::pointsCles>("pointsCles"),
    champ<&Brief::objectionsProbables>("objectionsProbables"),
    champ<&Brief::questions>("questions"),
    champ<&Brief::objectifMesurable>("objectifMesurable"),
    champ<&Brief::ouverture>("ouverture"),
    champ<&Brief::briefEtapes>("briefEtapes",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.briefEtapes = l.decoderListeSouple<BriefEtape>(cle);
            r.briefEtapes.removeIf([](const BriefEtape &e) { return e.etapeId.isEmpty(); });
        },
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            if (!r.briefEtapes.isEmpty())
                e.champ(cle, r.briefEtapes);
        }),
    champ<&Brief::qualification>("qualification",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.qualification = l.decoderListeSouple<BriefQualification>(cle);
            r.qualification.removeIf([](const BriefQualification &q) { return q.itemId.isEmpty(); });
        },
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            if (!r.qualification.isEmpty())
                e.champ(cle, r.qualification);
        }),
    champ<&Brief::questionsCles>("questionsCles",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.questionsCles = l.decoderListeSouple<QuestionCle>(cle);
            r.questionsCles.removeIf([](const QuestionCle &q) { return q.question.trimmed().isEmpty(); });
        },
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            if (!r.questionsCles.isEmpty())
                e.champ(cle, r.questionsCles);
        }),
    champ<&Brief::questionsClesALaMain>("questionsClesALaMain",
        &champsjson::lireDefaut<&Brief::questionsClesALaMain>,
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            if (r.questionsClesALaMain)
                e.champ(cle, true);
        }),
    champ<&Brief::premierContact>("premierContact",
        &champsjson::lireDefaut<&Brief::premierContact>,
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            if (r.premierContact)
                e.champ(cle, true);
        }),
};
} // namespace

std::optional<Brief> Brief::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsBrief);
}

void Brief::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsBrief);
}

