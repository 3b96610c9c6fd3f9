#include "model/ResultatsAide.h"

std::optional<ResultatObjection> ResultatObjection::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ResultatObjection r;
    r.objection = l.decoderTexteSouple("objection");
    r.categorie = l.decoderTexteSouple("categorie");
    r.analyse = l.decoderTexteSouple("analyse");
    r.direction = l.decoderTexteSouple("direction");
    r.aDire = l.decoderTexteSouple("aDire");
    r.relance = l.decoderTexteSouple("relance");
    r.qualification = l.decoderListeSouple<ItemEntendu>("qualification");
    return r;
}

void ResultatObjection::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("objection", objection);
    e.champ("categorie", categorie);
    e.champ("analyse", analyse);
    e.champ("direction", direction);
    e.champ("aDire", aDire);
    e.champ("relance", relance);
    e.champ("qualification", qualification);
    e.finObjet();
}

std::optional<QuestionSuivi> QuestionSuivi::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    QuestionSuivi q;
    q.question = l.decoderTexteSouple("question");
    q.but = l.decoderTexteSouple("but");
    q.quand = l.decoderTexteSouple("quand");
    q.etape = l.decoderTexteSouple("etape");
    q.pour = l.decoderTexteSouple("pour");
    return q;
}

void QuestionSuivi::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("question", question);
    e.champ("but", but);
    e.champ("quand", quand);
    e.champ("etape", etape);
    e.champ("pour", pour);
    e.finObjet();
}

std::optional<ResultatQuestions> ResultatQuestions::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ResultatQuestions r;
    r.questions = l.decoderListeSouple<QuestionSuivi>("questions");
    r.qualification = l.decoderListeSouple<ItemEntendu>("qualification");
    return r;
}

void ResultatQuestions::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("questions", questions);
    e.champ("qualification", qualification);
    e.finObjet();
}

std::optional<ResultatRecap> ResultatRecap::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ResultatRecap r;
    r.points = l.decoderListeTextes("points");
    r.pointsOuverts = l.decoderListeTextes("pointsOuverts");
    r.prochaineEtape = l.decoderTexteSouple("prochaineEtape");
    r.qualification = l.decoderListeSouple<ItemEntendu>("qualification");
    return r;
}

void ResultatRecap::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("points", points);
    e.champ("pointsOuverts", pointsOuverts);
    e.champ("prochaineEtape", prochaineEtape);
    e.champ("qualification", qualification);
    e.finObjet();
}

std::optional<ResultatLibre> ResultatLibre::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ResultatLibre r;
    r.reponse = l.decoderTexteSouple("reponse");
    r.aDire = l.decoderTexteSouple("aDire");
    return r;
}

void ResultatLibre::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("reponse", reponse);
    e.champ("aDire", aDire);
    e.finObjet();
}
