#include "model/Etat.h"

#include "ground/ChampsJSON.h"

#include "ground/DecodageStrict.h"
#include "ground/DocumentJSON.h"

namespace {

// A dictionary read as a whole: one unreadable value empties it; entries with
// the empty key are then dropped.
template<typename T, typename Lire>
QMap<QString, T> dictionnaire(const NoeudJSON *v, Lire lire)
{
    QMap<QString, T> resultat;
    if (!v || !v->IsObject())
        return resultat;
    for (auto it = v->MemberBegin(); it != v->MemberEnd(); ++it) {
        std::optional<T> valeur = lire(it->value);
        if (!valeur)
            return {};
        if (it->name.GetStringLength() > 0)
            resultat.insert(texteDe(it->name), std::move(*valeur));
    }
    return resultat;
}

bool estBlanc(const QString &t)
{
    for (QChar c : t) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

template<typename T, typename Garder>
void filtrer(QList<T> &liste, Garder garder)
{
    liste.removeIf([&](const T &e) { return !garder(e); });
}

} // namespace

Etat Etat::initial()
{
    return Etat();
}

namespace {
constexpr std::array champsEtat{
    champ<&Etat::version>("version"),
    champ<&Etat::reglages>("reglages", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.reglages = l.souple<Reglages>(cle).value_or(Reglages::parDefaut()); }),
    champ<&Etat::entreprise>("entreprise", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.entreprise = l.souple<Entreprise>(cle).value_or(Entreprise()); }),
    champ<&Etat::profilsClients>("profilsClients"),
    champ<&Etat::objections>("objections"),
    champ<&Etat::contacts>("contacts"),
    champ<&Etat::interactions>("interactions"),
    champ<&Etat::appels>("appels"),
    champ<&Etat::questionsFavorites>("questionsFavorites",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.questionsFavorites = l.decoderListeSouple<QuestionFavorite>(cle);
            filtrer(r.questionsFavorites,
                    [](const QuestionFavorite &q) { return !q.id.isEmpty() && !estBlanc(q.texte); });
        }),
    champ<&Etat::zivelConversations>("zivelConversations",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.zivelConversations = l.decoderListeSouple<ConversationZivel>(cle);
            filtrer(r.zivelConversations, [](const ConversationZivel &c) { return !c.id.isEmpty(); });
        }),
    champ<&Etat::zivelMemoire>("zivelMemoire"),
    champ<&Etat::zivelMemoireOffres>("zivelMemoireOffres",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.zivelMemoireOffres =
                dictionnaire<QStringList>(l.trouver(cle), lireListeChainesStricte);
        }),
    champ<&Etat::frameworks>("frameworks",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.frameworks = l.decoderListeSouple<FrameworkVente>(cle);
            filtrer(r.frameworks, [](const FrameworkVente &f) { return !f.id.isEmpty(); });
        }),
    champ<&Etat::objectifs>("objectifs",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.objectifs = l.decoderListeSouple<ObjectifLocal>(cle);
            filtrer(r.objectifs, [](const ObjectifLocal &o) { return !o.id.isEmpty(); });
        }),
    champ<&Etat::briefsAgenda>("briefsAgenda",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.briefsAgenda = l.decoderListeSouple<BriefAgenda>(cle);
            filtrer(r.briefsAgenda, [](const BriefAgenda &b) { return !b.id.isEmpty(); });
        }),
    champ<&Etat::frameworkIgnorees>("frameworkIgnorees"),
    champ<&Etat::configurationDepart>("configurationDepart"),
    champ<&Etat::migrationProfils>("migrationProfils"),
    champ<&Etat::argumentaire>("argumentaire"),
    champ<&Etat::argumentairesOffres>("argumentairesOffres", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.argumentairesOffres = dictionnaire<ParcoursArgumentaireSauve>(
    l.trouver(cle), &ParcoursArgumentaireSauve::depuisJSON); }),
    champ<&Etat::offres>("offres",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.offres = l.decoderListeSouple<OffreVente>(cle);
            filtrer(r.offres, [](const OffreVente &o) { return !o.id.isEmpty(); });
        }),
    champ<&Etat::tachesReunion>("tachesReunion",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.tachesReunion = l.decoderListeSouple<TacheReunion>(cle);
            filtrer(r.tachesReunion,
                    [](const TacheReunion &t) { return !t.id.isEmpty() && !t.texte.isEmpty(); });
        }),
    champ<&Etat::choixRendezVous>("choixRendezVous",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.choixRendezVous = l.decoderListeSouple<ChoixRendezVous>(cle);
            filtrer(r.choixRendezVous, [](const ChoixRendezVous &c) { return !c.cle.isEmpty(); });
        }),
};
} // namespace

std::optional<Etat> Etat::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsEtat);
}

void Etat::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsEtat);
}

std::optional<Etat> Etat::lire(QByteArrayView donnees)
{
    return lireJSON<Etat>(donnees);
}

std::optional<Etat> Etat::lire(const QByteArray &donnees)
{
    return lireJSON<Etat>(donnees);
}

std::optional<QByteArray> Etat::ecrire() const
{
    EcrivainJSON e;
    e.reserver(1 << 16);
    versJSON(e);
    if (!e.ok())
        return std::nullopt;
    const std::string &s = e.resultat();
    return QByteArray(s.data(), qsizetype(s.size()));
}
