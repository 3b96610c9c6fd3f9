#include "model/PartiesAnalyse.h"

#include <QCoreApplication>

std::optional<ScoreDimension> ScoreDimension::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ScoreDimension d;
    d.score = l.decoderEntierSouple("score").value_or(0);
    d.commentaire = l.decoderTexteSouple("commentaire");
    d.preuve = l.decoderTexteSouple("preuve");
    return d;
}

void ScoreDimension::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("score", score);
    e.champ("commentaire", commentaire);
    e.champ("preuve", preuve);
    e.finObjet();
}

std::optional<ObjectionAnalyse> ObjectionAnalyse::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ObjectionAnalyse o;
    o.libelle = l.decoderTexteSouple("libelle");
    o.categorie = l.decoderTexteSouple("categorie", QStringLiteral("autre"));
    o.tMs = l.decoderEntierSouple("tMs");
    o.traitement = l.decoderTexteSouple("traitement", QStringLiteral("non"));
    o.reponseDonnee = l.decoderTexteSouple("reponseDonnee");
    o.meilleureReponse = l.decoderTexteSouple("meilleureReponse");
    o.etapeId = l.decoderTexteOptionnel("etapeId");
    return o;
}

void ObjectionAnalyse::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("libelle", libelle);
    e.champ("categorie", categorie);
    e.champ("tMs", tMs);
    e.champ("traitement", traitement);
    e.champ("reponseDonnee", reponseDonnee);
    e.champ("meilleureReponse", meilleureReponse);
    e.champ("etapeId", etapeId);
    e.finObjet();
}

std::optional<Moment> Moment::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Moment m;
    m.tMs = l.decoderEntierSouple("tMs").value_or(0);
    m.type = l.decoderTexteSouple("type");
    m.texte = l.decoderTexteSouple("texte");
    return m;
}

void Moment::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("tMs", tMs);
    e.champ("type", type);
    e.champ("texte", texte);
    e.finObjet();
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

std::optional<QuestionQuiMarche> QuestionQuiMarche::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    QuestionQuiMarche q;
    q.question = l.decoderTexteSouple("question").trimmed();
    q.etapeId = l.decoderTexteSouple("etapeId");
    q.categorie = l.decoderTexteSouple("categorie", QStringLiteral("autre"));
    q.info = l.decoderTexteSouple("info");
    q.tMs = l.decoderEntierSouple("tMs");
    return q;
}

void QuestionQuiMarche::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("question", question);
    e.champ("etapeId", etapeId);
    e.champ("categorie", categorie);
    e.champ("info", info);
    e.champ("tMs", tMs);
    e.finObjet();
}

std::optional<ProchaineEtape> ProchaineEtape::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ProchaineEtape p;
    p.action = l.decoderTexteSouple("action");
    p.responsable = l.decoderTexteSouple("responsable", QStringLiteral("vous"));
    p.echeance = l.decoderTexteSouple("echeance");
    return p;
}

void ProchaineEtape::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("action", action);
    e.champ("responsable", responsable);
    e.champ("echeance", echeance);
    e.finObjet();
}

std::optional<EmailSuivi> EmailSuivi::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    EmailSuivi m;
    m.objet = l.decoderTexteSouple("objet");
    m.corps = l.decoderTexteSouple("corps");
    return m;
}

void EmailSuivi::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("objet", objet);
    e.champ("corps", corps);
    e.finObjet();
}

std::optional<Coaching> Coaching::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Coaching c;
    c.pointFort = l.decoderTexteSouple("pointFort");
    c.aTravailler = l.decoderTexteSouple("aTravailler");
    c.conseil = l.decoderTexteSouple("conseil");
    return c;
}

void Coaching::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("pointFort", pointFort);
    e.champ("aTravailler", aTravailler);
    e.champ("conseil", conseil);
    e.finObjet();
}

std::optional<Plafond> Plafond::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Plafond p;
    p.dimension = l.decoderTexteSouple("dimension");
    p.max = l.decoderEntierSouple("max").value_or(0);
    p.raison = l.decoderTexteSouple("raison");
    return p;
}

void Plafond::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("dimension", dimension);
    e.champ("max", max);
    e.champ("raison", raison);
    e.finObjet();
}

std::optional<IssueAnalyse> IssueAnalyse::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    IssueAnalyse i;
    const QString proposee = l.decoderTexteSouple("proposee", QStringLiteral("aucune"));
    if (proposee == QLatin1String("gagne") || proposee == QLatin1String("perdu"))
        i.proposee = proposee;
    i.raison = l.decoderTexteSouple("raison");
    i.preuve = l.decoderTexteSouple("preuve");
    return i;
}

void IssueAnalyse::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("proposee", proposee);
    e.champ("raison", raison);
    e.champ("preuve", preuve);
    e.finObjet();
}
