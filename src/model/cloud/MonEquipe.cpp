#include "model/cloud/MonEquipe.h"

#include "model/cloud/DateISO.h"

namespace {
constexpr std::array champsMembreEquipe{
    champ<&MembreEquipe::id>("id"),
    champ<&MembreEquipe::email>("email"),
    champ<&MembreEquipe::nom>("nom"),
    champ<&MembreEquipe::roleOrg>("role_org"),
    champDateISO<&MembreEquipe::creeLe>("cree_le"),
    champDateISO<&MembreEquipe::derniereActivite>("derniere_activite"),
    champ<&MembreEquipe::appels30j>("appels_30j"),
};
constexpr std::array champsInvitationEquipe{
    champ<&InvitationEquipe::id>("id"),
    champ<&InvitationEquipe::email>("email"),
    champ<&InvitationEquipe::roleOrg>("role_org"),
    champDateISO<&InvitationEquipe::creeLe>("cree_le"),
    champDateISO<&InvitationEquipe::expireLe>("expire_le"),
    champ<&InvitationEquipe::emailStatut>("email_statut"),
    champDateISO<&InvitationEquipe::emailLe>("email_le"),
    champ<&InvitationEquipe::compteExistant>("compte_existant"),
};
} // namespace

std::optional<MembreEquipe> MembreEquipe::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsMembreEquipe);
}

void MembreEquipe::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsMembreEquipe);
}

std::optional<InvitationEquipe> InvitationEquipe::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsInvitationEquipe);
}

void InvitationEquipe::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsInvitationEquipe);
}

std::optional<MonEquipe::Organisation> MonEquipe::Organisation::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    const LecteurJSON l(v);
    return Organisation{l.decoderTexteSouple("id"), l.decoderTexteSouple("nom")};
}

void MonEquipe::Organisation::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("nom", nom);
    e.finObjet();
}

std::optional<MonEquipe> MonEquipe::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    const LecteurJSON l(v);
    MonEquipe m;
    m.organisation = l.souple<Organisation>("organisation");
    m.roleOrg = l.decoderTexteOptionnel("role_org");
    m.gestionnaire = l.decoderBooleenSouple("gestionnaire", false);
    m.membres = l.decoderListeSouple<MembreEquipe>("membres");
    m.invitations = l.decoderListeSouple<InvitationEquipe>("invitations");
    return m;
}

void MonEquipe::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("organisation", organisation);
    e.champ("role_org", roleOrg);
    e.champ("gestionnaire", gestionnaire);
    e.champ("membres", membres);
    e.champ("invitations", invitations);
    e.finObjet();
}

std::optional<ResultatEquipe> ResultatEquipe::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    const LecteurJSON l(v);
    ResultatEquipe r;
    r.ok = l.decoderBooleenSouple("ok", false);
    r.action = l.decoderTexteSouple("action");
    r.statut = l.decoderTexteSouple("statut");
    r.invitationId = l.decoderTexteOptionnel("invitation_id");
    r.compteId = l.decoderTexteOptionnel("compte_id");
    r.roleOrg = l.decoderTexteOptionnel("role_org");
    r.lienInvitation = l.decoderTexteOptionnel("lien_invitation");
    r.aAccepterDansApp = l.decoderBooleenSouple("a_accepter_dans_app", false);
    r.equipe = l.souple<MonEquipe>("equipe");
    r.compteExistant = l.decoderBooleenSouple("compte_existant", false);
    r.emailStatut = l.decoderTexteOptionnel("email_statut");
    r.messageInvitation = l.decoderTexteOptionnel("message_invitation");
    r.renvoiIgnore = l.decoderBooleenSouple("renvoi_ignore", false);
    return r;
}

void ResultatEquipe::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("ok", ok);
    e.champ("action", action);
    e.champ("statut", statut);
    e.champ("invitation_id", invitationId);
    e.champ("compte_id", compteId);
    e.champ("role_org", roleOrg);
    e.champ("lien_invitation", lienInvitation);
    e.champ("a_accepter_dans_app", aAccepterDansApp);
    e.champ("equipe", equipe);
    e.champ("compte_existant", compteExistant);
    e.champ("email_statut", emailStatut);
    e.champ("message_invitation", messageInvitation);
    e.champ("renvoi_ignore", renvoiIgnore);
    e.finObjet();
}

ApercuSuppression ApercuSuppression::depuis(const JSONValeur &v)
{
    ApercuSuppression a;
    if (!v.entrees())
        return a;
    const auto texte = [&v](const char *cle) -> std::optional<QString> {
        const auto x = v.valeur(QString::fromLatin1(cle));
        return x ? x->texteBrut() : std::nullopt;
    };
    const auto booleen = [&v](const char *cle) {
        const auto x = v.valeur(QString::fromLatin1(cle));
        return x ? x->lireBooleen().value_or(false) : false;
    };
    const auto entier = [&v](const char *cle) {
        const auto x = v.valeur(QString::fromLatin1(cle));
        return x ? x->nombre().value_or(0) : 0;
    };
    a.possible = booleen("possible");
    a.type = texte("type");
    a.message = texte("message");
    a.organisationSupprimee = booleen("organisation_supprimee");
    a.autresMembres = entier("autres_membres");
    a.appels = entier("appels");
    a.roleOrg = texte("role_org");
    return a;
}
