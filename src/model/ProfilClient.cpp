#include "model/ProfilClient.h"

#include "ground/ChampsJSON.h"

namespace {
constexpr std::array champsProfilClient{
    champ<&ProfilClient::id>("id"),
    champ<&ProfilClient::nom>("nom"),
    champ<&ProfilClient::typeVente>("typeVente"),
    champ<&ProfilClient::role>("role"),
    champ<&ProfilClient::secteur>("secteur"),
    champ<&ProfilClient::taille>("taille"),
    champ<&ProfilClient::maturite>("maturite"),
    champ<&ProfilClient::douleurs>("douleurs"),
    champ<&ProfilClient::objectifs>("objectifs"),
    champ<&ProfilClient::declencheurs>("declencheurs"),
    champ<&ProfilClient::criteres>("criteres"),
    champ<&ProfilClient::qualification>("qualification",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.qualification = l.decoderListeSouple<ItemQualification>(cle);
            r.qualification.removeIf([](const ItemQualification &i) { return i.nom.trimmed().isEmpty(); });
        }),
    champ<&ProfilClient::creeLe>("creeLe"),
    champ<&ProfilClient::majLe>("majLe"),
    champ<&ProfilClient::pitch>("pitch",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.pitch = l.souple<PitchProfil>(cle);
            if (r.pitch && r.pitch->estVide())
                r.pitch.reset();
        }),
    champ<&ProfilClient::offreId>("offreId"),
};
} // namespace

std::optional<ProfilClient> ProfilClient::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsProfilClient);
}

void ProfilClient::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsProfilClient);
}

QString ProfilClient::nomAffiche(const QString &langue) const
{
    if (!nom.isEmpty())
        return nom;
    return langue == QLatin1String("en") ? QStringLiteral("Unnamed profile") : QStringLiteral("Profil sans nom");
}
