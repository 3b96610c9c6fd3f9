#include "model/Analyse.h"

namespace {

// Entries whose value cannot be read are dropped; the others stay.
QMap<QString, ScoreDimension> lireDimensions(const NoeudJSON *v)
{
    QMap<QString, ScoreDimension> dimensions;
    if (!v || !v->IsObject())
        return dimensions;
    for (auto it = v->MemberBegin(); it != v->MemberEnd(); ++it) {
        if (std::optional<ScoreDimension> d = ScoreDimension::depuisJSON(it->value))
            dimensions.insert(texteDe(it->name), std::move(*d));
    }
    return dimensions;
}

} // namespace

std::optional<Analyse> Analyse::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Analyse a;
    a.score = l.decoderEntierSouple("score").value_or(0);
    a.verdict = l.decoderTexteSouple("verdict");
    a.sentiment = l.decoderNombreSouple("sentiment").value_or(0);
    a.resume = l.decoderTexteSouple("resume");
    a.dimensions = lireDimensions(l.trouver("dimensions"));
    a.methode = l.souple<MethodeAnalyse>("methode").value_or(MethodeAnalyse());
    a.objections = l.decoderListeSouple<ObjectionAnalyse>("objections");
    a.moments = l.decoderListeSouple<Moment>("moments");
    a.questionsOubliees = l.decoderListeTextes("questionsOubliees");
    a.questionsQuiMarchent = l.decoderListeSouple<QuestionQuiMarche>("questionsQuiMarchent");
    a.questionsQuiMarchent.removeIf([](const QuestionQuiMarche &q) { return q.question.isEmpty(); });
    // A key that is there, even null or not a list, gives a list.
    if (v.HasMember("qualification")) {
        a.qualification = l.decoderListeSouple<ItemEntendu>("qualification");
        a.qualification->removeIf(
            [](const ItemEntendu &i) { return i.item.isEmpty() || i.valeur.isEmpty(); });
    }
    a.prochainesEtapes = l.decoderListeSouple<ProchaineEtape>("prochainesEtapes");
    a.email = l.souple<EmailSuivi>("email").value_or(EmailSuivi());
    a.coaching = l.souple<Coaching>("coaching").value_or(Coaching());
    a.crm = l.souple<CRMAnalyse>("crm").value_or(CRMAnalyse());
    if (v.HasMember("plafonds"))
        a.plafonds = l.decoderListeSouple<Plafond>("plafonds");
    a.issue = l.souple<IssueAnalyse>("issue");
    a.relances = l.souple<SequenceRelance>("relances");
    a.scoreDetail = l.souple<ScoreDetail>("scoreDetail");
    a.profilAcheteur = l.souple<ProfilAcheteurDetecte>("profilAcheteur");
    if (a.profilAcheteur && a.profilAcheteur->levier.isEmpty())
        a.profilAcheteur.reset();
    a.prospection = l.souple<ProspectionEntendue>("prospection");
    a.identite = l.souple<ProspectionEntendue>("identite");
    a.ficheProposee = l.decoderBooleenStrict("ficheProposee");
    a.meta = l.souple<JSONValeur>("meta");
    return a;
}

void Analyse::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("score", score);
    e.champ("verdict", verdict);
    e.champ("sentiment", sentiment);
    e.champ("resume", resume);
    e.champ("dimensions", dimensions);
    e.champ("methode", methode);
    e.champ("objections", objections);
    e.champ("moments", moments);
    e.champ("questionsOubliees", questionsOubliees);
    e.champ("questionsQuiMarchent", questionsQuiMarchent);
    e.champ("qualification", qualification);
    e.champ("prochainesEtapes", prochainesEtapes);
    e.champ("email", email);
    e.champ("coaching", coaching);
    e.champ("crm", crm);
    e.champ("plafonds", plafonds);
    e.champ("issue", issue);
    e.champ("relances", relances);
    e.champ("scoreDetail", scoreDetail);
    e.champ("profilAcheteur", profilAcheteur);
    e.champ("prospection", prospection);
    e.champ("identite", identite);
    e.champ("ficheProposee", ficheProposee);
    e.champ("meta", meta);
    e.finObjet();
}
