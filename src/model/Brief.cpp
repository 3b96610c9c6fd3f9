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

std::optional<BriefEtape> BriefEtape::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    BriefEtape r;
    r.etapeId = l.decoderTexteSouple("etapeId");
    r.objectif = l.decoderTexteSouple("objectif");
    r.questions = l.decoderListeTextes("questions");
    r.questions.removeAll(QString());
    r.transition = l.decoderTexteSouple("transition");
    r.questionsALaMain = l.decoderBooleenSouple("questionsALaMain", false);
    return r;
}

void BriefEtape::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("etapeId", etapeId);
    e.champ("objectif", objectif);
    e.champ("questions", questions);
    e.champ("transition", transition);
    if (questionsALaMain)
        e.champ("questionsALaMain", true);
    e.finObjet();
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

std::optional<Brief> Brief::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Brief r;
    r.pointsCles = l.decoderListeTextes("pointsCles");
    r.objectionsProbables = l.decoderListeSouple<ObjectionProbable>("objectionsProbables");
    r.questions = l.decoderListeTextes("questions");
    r.objectifMesurable = l.decoderTexteSouple("objectifMesurable");
    r.ouverture = l.decoderTexteSouple("ouverture");
    r.briefEtapes = l.decoderListeSouple<BriefEtape>("briefEtapes");
    r.briefEtapes.removeIf([](const BriefEtape &e) { return e.etapeId.isEmpty(); });
    r.qualification = l.decoderListeSouple<BriefQualification>("qualification");
    r.qualification.removeIf([](const BriefQualification &q) { return q.itemId.isEmpty(); });
    r.questionsCles = l.decoderListeSouple<QuestionCle>("questionsCles");
    r.questionsCles.removeIf([](const QuestionCle &q) { return q.question.trimmed().isEmpty(); });
    r.questionsClesALaMain = l.decoderBooleenSouple("questionsClesALaMain", false);
    r.premierContact = l.decoderBooleenSouple("premierContact", false);
    return r;
}

void Brief::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("pointsCles", pointsCles);
    e.champ("objectionsProbables", objectionsProbables);
    e.champ("questions", questions);
    e.champ("objectifMesurable", objectifMesurable);
    e.champ("ouverture", ouverture);
    if (!briefEtapes.isEmpty())
        e.champ("briefEtapes", briefEtapes);
    if (!qualification.isEmpty())
        e.champ("qualification", qualification);
    if (!questionsCles.isEmpty())
        e.champ("questionsCles", questionsCles);
    if (questionsClesALaMain)
        e.champ("questionsClesALaMain", true);
    if (premierContact)
        e.champ("premierContact", true);
    e.finObjet();
}
