#include "model/Analyse.h"

#include "ground/ChampsJSON.h"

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

namespace {
constexpr std::array champsAnalyse{
    champ<&Analyse::score>("score"),
    champ<&Analyse::verdict>("verdict"),
    champ<&Analyse::sentiment>("sentiment"),
    champ<&Analyse::resume>("resume"),
    champ<&Analyse::dimensions>("dimensions", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.dimensions = lireDimensions(l.trouver(cle)); }),
    champ<&Analyse::methode>("methode", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.methode = l.souple<MethodeAnalyse>(cle).value_or(MethodeAnalyse()); }),
    champ<&Analyse::objections>("objections"),
    champ<&Analyse::moments>("moments"),
    champ<&Analyse::questionsOubliees>("questionsOubliees"),
    champ<&Analyse::questionsQuiMarchent>("questionsQuiMarchent",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.questionsQuiMarchent = l.decoderListeSouple<QuestionQuiMarche>(cle);
            r.questionsQuiMarchent.removeIf([](const QuestionQuiMarche &q) { return q.question.isEmpty(); });
        }),
    champ<&Analyse::qualification>("qualification",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            // A key that is there, even null or not a list, gives a list.
            if (l.objet().HasMember(cle.data())) {
                r.qualification = l.decoderListeSouple<ItemEntendu>(cle);
                r.qualification->removeIf(
                    [](const ItemEntendu &i) { return i.item.isEmpty() || i.valeur.isEmpty(); });
            }
        }),
    champ<&Analyse::prochainesEtapes>("prochainesEtapes"),
    champ<&Analyse::email>("email", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.email = l.souple<EmailSuivi>(cle).value_or(EmailSuivi()); }),
    champ<&Analyse::coaching>("coaching", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.coaching = l.souple<Coaching>(cle).value_or(Coaching()); }),
    champ<&Analyse::crm>("crm", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.crm = l.souple<CRMAnalyse>(cle).value_or(CRMAnalyse()); }),
    champ<&Analyse::plafonds>("plafonds",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (l.objet().HasMember(cle.data()))
                r.plafonds = l.decoderListeSouple<Plafond>(cle);
        }),
    champ<&Analyse::issue>("issue"),
    champ<&Analyse::relances>("relances"),
    champ<&Analyse::scoreDetail>("scoreDetail"),
    champ<&Analyse::profilAcheteur>("profilAcheteur",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.profilAcheteur = l.souple<ProfilAcheteurDetecte>(cle);
            if (r.profilAcheteur && r.profilAcheteur->levier.isEmpty())
                r.profilAcheteur.reset();
        }),
    champ<&Analyse::prospection>("prospection"),
    champ<&Analyse::identite>("identite"),
    champ<&Analyse::ficheProposee>("ficheProposee"),
    champ<&Analyse::meta>("meta"),
};
} // namespace

std::optional<Analyse> Analyse::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsAnalyse);
}

void Analyse::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsAnalyse);
}

