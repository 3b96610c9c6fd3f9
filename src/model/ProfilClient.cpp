#include "model/ProfilClient.h"

#include "ground/ChampsJSON.h"
#include "model/method/TexteMethode.h"

#include <QSet>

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

namespace {

QString sansSoulignes(QString t)
{
    while (t.startsWith(QLatin1Char('_')))
        t.remove(0, 1);
    while (t.endsWith(QLatin1Char('_')))
        t.chop(1);
    return t;
}

} // namespace

QList<ItemQualification> ProfilClient::listerItemsQualification() const
{
    QList<ItemQualification> offerts = qualification;
    for (const QString &critere : criteres) {
        ItemQualification i;
        i.nom = critere;
        offerts.append(i);
    }
    QList<ItemQualification> items;
    QSet<QString> vus;
    for (ItemQualification i : offerts) {
        i.nom = texteMethode::premiersCaracteres(i.nom.trimmed(), 80);
        const QString cle = identifiantDepuisTexte(i.nom);
        if (i.nom.isEmpty() || cle.isEmpty() || vus.contains(cle))
            continue;
        vus.insert(cle);
        QString id = sansSoulignes(identifiantDepuisTexte(sansSoulignes(i.id)));
        if (id.isEmpty())
            id = sansSoulignes((QStringLiteral("profil_") + cle).left(40));
        i.id = id;
        i.sigle.clear();
        i.profil = this->id.isEmpty() ? QStringLiteral("profil") : this->id;
        items.append(i);
    }
    return items;
}

GrilleQualification GrilleQualification::completerParProfil(const ProfilClient *profil) const
{
    GrilleQualification g = *this;
    g.items.clear();
    for (const ItemQualification &i : items) {
        if (i.profil.isEmpty())
            g.items.append(i);
    }
    if (!profil)
        return g;
    QSet<QString> noms;
    QSet<QString> ids;
    for (const ItemQualification &i : std::as_const(g.items)) {
        noms.insert(identifiantDepuisTexte(i.nom));
        ids.insert(i.id);
    }
    const QList<ItemQualification> apportes = profil->listerItemsQualification().mid(0, 6);
    for (const ItemQualification &i : apportes) {
        if (!noms.contains(identifiantDepuisTexte(i.nom)) && !ids.contains(i.id))
            g.items.append(i);
    }
    return g;
}
