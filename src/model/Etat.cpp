#include "model/Etat.h"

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

std::optional<Etat> Etat::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Etat etat;
    etat.version = l.decoderEntierSouple("version").value_or(2);
    etat.reglages = l.souple<Reglages>("reglages").value_or(Reglages::parDefaut());
    etat.entreprise = l.souple<Entreprise>("entreprise").value_or(Entreprise());
    etat.profilsClients = l.decoderListeSouple<ProfilClient>("profilsClients");
    etat.objections = l.decoderListeSouple<ObjectionLib>("objections");
    etat.contacts = l.decoderListeSouple<Contact>("contacts");
    etat.interactions = l.decoderListeSouple<Interaction>("interactions");
    etat.appels = l.decoderListeSouple<Appel>("appels");

    etat.questionsFavorites = l.decoderListeSouple<QuestionFavorite>("questionsFavorites");
    filtrer(etat.questionsFavorites,
            [](const QuestionFavorite &q) { return !q.id.isEmpty() && !estBlanc(q.texte); });
    etat.zivelConversations = l.decoderListeSouple<ConversationZivel>("zivelConversations");
    filtrer(etat.zivelConversations, [](const ConversationZivel &c) { return !c.id.isEmpty(); });

    etat.zivelMemoire = l.decoderListeTextes("zivelMemoire");
    etat.zivelMemoireOffres =
        dictionnaire<QStringList>(l.trouver("zivelMemoireOffres"), lireListeChainesStricte);

    etat.frameworks = l.decoderListeSouple<FrameworkVente>("frameworks");
    filtrer(etat.frameworks, [](const FrameworkVente &f) { return !f.id.isEmpty(); });
    etat.objectifs = l.decoderListeSouple<ObjectifLocal>("objectifs");
    filtrer(etat.objectifs, [](const ObjectifLocal &o) { return !o.id.isEmpty(); });
    etat.briefsAgenda = l.decoderListeSouple<BriefAgenda>("briefsAgenda");
    filtrer(etat.briefsAgenda, [](const BriefAgenda &b) { return !b.id.isEmpty(); });
    etat.frameworkIgnorees = l.decoderListeTextes("frameworkIgnorees");
    etat.configurationDepart = l.souple<ConfigurationDepart>("configurationDepart");
    etat.migrationProfils = l.decoderTexteSouple("migrationProfils");
    etat.argumentaire = l.souple<ParcoursArgumentaireSauve>("argumentaire");
    etat.argumentairesOffres = dictionnaire<ParcoursArgumentaireSauve>(
        l.trouver("argumentairesOffres"), &ParcoursArgumentaireSauve::depuisJSON);

    etat.offres = l.decoderListeSouple<OffreVente>("offres");
    filtrer(etat.offres, [](const OffreVente &o) { return !o.id.isEmpty(); });
    etat.tachesReunion = l.decoderListeSouple<TacheReunion>("tachesReunion");
    filtrer(etat.tachesReunion,
            [](const TacheReunion &t) { return !t.id.isEmpty() && !t.texte.isEmpty(); });
    etat.choixRendezVous = l.decoderListeSouple<ChoixRendezVous>("choixRendezVous");
    filtrer(etat.choixRendezVous, [](const ChoixRendezVous &c) { return !c.cle.isEmpty(); });
    return etat;
}

std::optional<Etat> Etat::lire(QByteArrayView donnees)
{
    return lireJSON<Etat>(donnees);
}

std::optional<Etat> Etat::lire(const QByteArray &donnees)
{
    return lireJSON<Etat>(donnees);
}

void Etat::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("version", version);
    e.champ("reglages", reglages);
    e.champ("entreprise", entreprise);
    e.champ("profilsClients", profilsClients);
    e.champ("objections", objections);
    e.champ("contacts", contacts);
    e.champ("interactions", interactions);
    e.champ("appels", appels);
    e.champ("questionsFavorites", questionsFavorites);
    e.champ("zivelConversations", zivelConversations);
    e.champ("zivelMemoire", zivelMemoire);
    e.champ("zivelMemoireOffres", zivelMemoireOffres);
    e.champ("frameworks", frameworks);
    e.champ("objectifs", objectifs);
    e.champ("briefsAgenda", briefsAgenda);
    e.champ("frameworkIgnorees", frameworkIgnorees);
    e.champ("configurationDepart", configurationDepart);
    e.champ("migrationProfils", migrationProfils);
    e.champ("argumentaire", argumentaire);
    e.champ("argumentairesOffres", argumentairesOffres);
    e.champ("offres", offres);
    e.champ("tachesReunion", tachesReunion);
    e.champ("choixRendezVous", choixRendezVous);
    e.finObjet();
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
