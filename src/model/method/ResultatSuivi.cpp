#include "model/method/ResultatSuivi.h"

std::optional<ProchaineQuestionSuivi> ProchaineQuestionSuivi::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    const NoeudJSON *texte = l.trouver("texte");
    const NoeudJSON *posee = l.trouver("proposeePosee");
    if (!texte || !texte->IsString() || !posee || !posee->IsBool())
        return std::nullopt;
    return ProchaineQuestionSuivi{texteDe(*texte), posee->GetBool()};
}

std::optional<ConseilSuivi> ConseilSuivi::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    return ConseilSuivi{l.decoderTexteSouple("moment"), l.decoderTexteSouple("texte")};
}

std::optional<RessourceSuivi> RessourceSuivi::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    return RessourceSuivi{l.decoderTexteSouple("id"), l.decoderTexteSouple("raison")};
}

std::optional<ResultatSuivi> ResultatSuivi::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ResultatSuivi r;
    r.tempsFaits = l.decoderListeTextes("tempsFaits");
    r.tempsEnCours = l.decoderTexteSouple("tempsEnCours");
    r.qualification = l.decoderListeSouple<ItemEntendu>("qualification");
    // A question asked is a text, or an object naming it under "cle".
    if (const NoeudJSON *questions = l.trouver("questionsPosees"); questions && questions->IsArray()) {
        for (const auto &q : questions->GetArray()) {
            if (q.IsString()) {
                r.questionsPosees.append(texteDe(q));
            } else if (q.IsObject()) {
                const auto cle = q.FindMember("cle");
                if (cle != q.MemberEnd() && cle->value.IsString())
                    r.questionsPosees.append(texteDe(cle->value));
            }
        }
    }
    r.rappel = l.decoderTexteSouple("rappel");
    r.levier = l.souple<ProfilAcheteurDetecte>("levier");
    if (r.levier && r.levier->levier.isEmpty())
        r.levier.reset();
    r.conseil = l.souple<ConseilSuivi>("conseil");
    if (r.conseil && r.conseil->texte.isEmpty())
        r.conseil.reset();
    r.ressource = l.souple<RessourceSuivi>("ressource");
    if (r.ressource && r.ressource->id.isEmpty())
        r.ressource.reset();
    r.prochaineQuestion = l.souple<ProchaineQuestionSuivi>("prochaineQuestion");
    return r;
}
