#include "model/cloud/MonCompte.h"

#include "model/cloud/DateISO.h"

#include <cmath>

namespace {
void champDate(EcrivainJSON &e, std::string_view cle, const std::optional<QDateTime> &d)
{
    if (d)
        e.champ(cle, formateurISO::texte(*d));
}
} // namespace

std::optional<MonCompte::Transcription> MonCompte::Transcription::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    Transcription t;
    const auto membre = v.FindMember("moteur");
    if (membre != v.MemberEnd() && !membre->value.IsNull()) {
        if (!membre->value.IsString())
            return std::nullopt;
        t.service = texteDe(membre->value);
    }
    return t;
}

void MonCompte::Transcription::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("moteur", service);
    e.finObjet();
}

// ---- InfosCompte ----

std::optional<InfosCompte> InfosCompte::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    const LecteurJSON l(v);
    InfosCompte c;
    c.id = l.decoderTexteSouple("id");
    c.email = l.decoderTexteSouple("email");
    c.nom = l.decoderTexteOptionnel("nom");
    c.entreprise = l.decoderTexteOptionnel("entreprise");
    c.role = l.decoderTexteSouple("role", c.role);
    c.roleOrg = l.decoderTexteOptionnel("role_org");
    c.organisationId = l.decoderTexteOptionnel("organisation_id");
    c.creeLe = lireDateChamp(l, "cree_le");
    return c;
}

void InfosCompte::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("email", email);
    e.champ("nom", nom);
    e.champ("entreprise", entreprise);
    e.champ("role", role);
    e.champ("role_org", roleOrg);
    e.champ("organisation_id", organisationId);
    champDate(e, "cree_le", creeLe);
    e.finObjet();
}

// ---- InfosOrganisation ----

std::optional<InfosOrganisation> InfosOrganisation::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    const LecteurJSON l(v);
    InfosOrganisation o;
    o.id = l.decoderTexteSouple("id");
    o.nom = l.decoderTexteSouple("nom");
    o.membres = l.decoderEntierSouple("membres").value_or(1);
    o.creeLe = lireDateChamp(l, "cree_le");
    if (const auto m = l.decoderEntierSouple("conservation_mois"); m && (*m == 3 || *m == 6 || *m == 12))
        o.conservationMois = m;
    const QString proprietaire = l.decoderTexteSouple("proprietaire_nom");
    if (!rognerEspacesEtTabs(proprietaire).isEmpty())
        o.proprietaireNom = proprietaire;
    return o;
}

void InfosOrganisation::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("nom", nom);
    e.champ("membres", membres);
    champDate(e, "cree_le", creeLe);
    e.champ("conservation_mois", conservationMois);
    e.champ("proprietaire_nom", proprietaireNom);
    e.finObjet();
}

// ---- ReglagesZivelAppel ----

namespace {
/// A whole number within its bounds, else the default (a fraction is not rounded).
qint64 lireEntierBorne(const LecteurJSON &l, std::string_view cle, qint64 defaut, qint64 min, qint64 max)
{
    const auto x = l.decoderNombreSouple(cle);
    if (!x || std::fabs(*x) >= 1e6 || std::trunc(*x) != *x)
        return defaut;
    const qint64 n = qint64(*x);
    return n < min || n > max ? defaut : n;
}
} // namespace

std::optional<ReglagesZivelAppel> ReglagesZivelAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    const LecteurJSON l(v);
    ReglagesZivelAppel r;
    const qint64 fenetre = l.decoderEntierSouple("fenetreContexteSec").value_or(180);
    r.fenetreContexteSec = (fenetre == 60 || fenetre == 180 || fenetre == 300) ? fenetre : 180;
    r.antiRepetition = l.decoderBooleenSouple("antiRepetition", true);
    const QString detection = l.decoderTexteSouple("detection", r.detection);
    r.detection = (detection == QLatin1String("suggerer") || detection == QLatin1String("off")) ? detection
                                                                                               : QStringLiteral("suggerer");
    r.silenceAvantAlerteMin = lireEntierBorne(l, "silenceAvantAlerteMin", 5, 1, 60);
    r.delaiArretMin = lireEntierBorne(l, "delaiArretMin", 2, 1, 30);
    r.dureeMaxMin = lireEntierBorne(l, "dureeMaxMin", 180, 30, 720);
    return r;
}

void ReglagesZivelAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("fenetreContexteSec", fenetreContexteSec);
    e.champ("antiRepetition", antiRepetition);
    e.champ("detection", detection);
    e.champ("silenceAvantAlerteMin", silenceAvantAlerteMin);
    e.champ("delaiArretMin", delaiArretMin);
    e.champ("dureeMaxMin", dureeMaxMin);
    e.finObjet();
}

// ---- InvitationRecue ----

std::optional<InvitationRecue> InvitationRecue::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    const LecteurJSON l(v);
    InvitationRecue i;
    i.id = l.decoderTexteSouple("id");
    i.organisationId = l.decoderTexteSouple("organisation_id");
    i.organisationNom = l.decoderTexteSouple("organisation_nom");
    i.roleOrg = l.decoderTexteSouple("role_org", i.roleOrg);
    i.expireLe = lireDateChamp(l, "expire_le");
    i.creeLe = lireDateChamp(l, "cree_le");
    i.invitePar = l.decoderTexteOptionnel("invite_par_nom");
    i.depart = l.decoderTexteOptionnel("depart");
    return i;
}

void InvitationRecue::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("organisation_id", organisationId);
    e.champ("organisation_nom", organisationNom);
    e.champ("role_org", roleOrg);
    champDate(e, "expire_le", expireLe);
    champDate(e, "cree_le", creeLe);
    e.champ("invite_par_nom", invitePar);
    e.champ("depart", depart);
    e.finObjet();
}

// ---- MonCompte ----

std::optional<MonCompte> MonCompte::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    const LecteurJSON l(v);
    MonCompte m;
    if (auto c = l.souple<InfosCompte>("compte"))
        m.compte = *c;
    m.organisation = l.souple<InfosOrganisation>("organisation");
    if (const NoeudJSON *modeles = l.trouver("modeles"); modeles && modeles->IsObject()) {
        for (auto it = modeles->MemberBegin(); it != modeles->MemberEnd(); ++it)
            if (const auto t = lireTexteSouple(it->value))
                m.modeles.insert(texteDe(it->name), *t);
    }
    if (const NoeudJSON *t = l.trouver("transcription"); t && t->IsObject()) {
        const auto moteur = t->FindMember("moteur");
        if (moteur != t->MemberEnd() && moteur->value.IsString()) {
            const QString nom = texteDe(moteur->value);
            if (nom == QLatin1String("deepgram") || nom == QLatin1String("soniox"))
                m.moteurTranscription = nom;
        }
    }
    if (auto z = l.souple<ReglagesZivelAppel>("zivel_appel"))
        m.zivelAppel = *z;
    m.invitations = l.decoderListeSouple<InvitationRecue>("invitations");
    m.serveurMaintenant = l.decoderTexteSouple("serveur_maintenant");
    return m;
}

void MonCompte::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("compte", compte);
    e.champ("organisation", organisation);
    e.champ("modeles", modeles);
    e.cle(std::string_view("transcription"));
    e.debutObjet();
    e.champ("moteur", moteurTranscription);
    e.finObjet();
    e.champ("zivel_appel", zivelAppel);
    e.champ("invitations", invitations);
    e.champ("serveur_maintenant", serveurMaintenant);
    e.finObjet();
}
