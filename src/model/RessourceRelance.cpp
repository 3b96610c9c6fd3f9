#include "model/RessourceRelance.h"

#include "ground/ChampsJSON.h"

#include "ground/EmpreinteDJB2.h"
#include "ground/Graphemes.h"

namespace {

QStringList premiersNonVides(QStringList liste, qsizetype max)
{
    liste.removeIf([](const QString &t) { return t.isEmpty(); });
    if (liste.size() > max)
        liste.resize(max);
    return liste;
}

} // namespace

// ---- FichierRessource ----

namespace {
constexpr std::array champsFichierRessource{
    champ<&FichierRessource::nom>("nom", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.nom = premiersGraphemes(l.decoderTexteSouple(cle), 200); }),
    champ<&FichierRessource::taille>("taille",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            const qint64 taille = l.decoderEntierSouple(cle).value_or(0);
            r.taille = taille >= 1 ? taille : 0;
        }),
    champ<&FichierRessource::type>("type", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.type = premiersGraphemes(l.decoderTexteSouple(cle), 120); }),
};
} // namespace

std::optional<FichierRessource> FichierRessource::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsFichierRessource);
}

void FichierRessource::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsFichierRessource);
}

// ---- GroupeRessource ----

QString GroupeRessource::texteBrut() const
{
    switch (cas) {
    case etudesCas:
        return QStringLiteral("etudes_cas");
    case plaquettes:
        return QStringLiteral("plaquettes");
    case videos:
        return QStringLiteral("videos");
    case tarifs:
        return QStringLiteral("tarifs");
    case liens:
        return QStringLiteral("liens");
    case autres:
        return QStringLiteral("autres");
    }
    return QString();
}

const QList<GroupeRessource> &GroupeRessource::tous()
{
    static const QList<GroupeRessource> liste{{etudesCas}, {plaquettes}, {videos},
                                              {tarifs},    {liens},      {autres}};
    return liste;
}

std::optional<GroupeRessource> GroupeRessource::depuisTexteBrut(const QString &texte)
{
    for (const GroupeRessource &g : tous()) {
        if (g.texteBrut() == texte)
            return g;
    }
    return std::nullopt;
}

std::optional<GroupeRessource> GroupeRessource::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsString())
        return std::nullopt;
    return depuisTexteBrut(texteDe(v));
}

void GroupeRessource::versJSON(EcrivainJSON &e) const
{
    e.texte(texteBrut());
}

// ---- TypeRessource ----

QString texteBrut(TypeRessource type)
{
    switch (type) {
    case TypeRessource::casClient:
        return QStringLiteral("cas_client");
    case TypeRessource::guide:
        return QStringLiteral("guide");
    case TypeRessource::page:
        return QStringLiteral("page");
    case TypeRessource::video:
        return QStringLiteral("video");
    case TypeRessource::autre:
        return QStringLiteral("autre");
    }
    return QString();
}

std::optional<TypeRessource> typeRessourceDepuisTexte(const QString &texte)
{
    for (TypeRessource t : {TypeRessource::casClient, TypeRessource::guide, TypeRessource::page,
                            TypeRessource::video, TypeRessource::autre}) {
        if (texteBrut(t) == texte)
            return t;
    }
    return std::nullopt;
}

// ---- RessourceRelance ----

namespace {
using R = RessourceRelance;
constexpr std::array champsRessourceRelance{
    champ<&R::id>("id"),
    champ<&R::titre>("titre"),
    champ<&R::lien>("lien"),
    champ<&R::quand>("quand"),
    champ<&R::type>("type",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            if (QString type = l.decoderTexteSouple(cle); typeRessourceDepuisTexte(type))
                r.type = type;
        }),
    // A resource is a file or a link: a file with a name wins and the link goes.
    champ<&R::fichier>("fichier",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            std::optional<FichierRessource> fichier = l.souple<FichierRessource>(cle);
            if (fichier && !rognerEspacesEtTabs(fichier->nom).isEmpty()) {
                r.fichier = std::move(fichier);
                r.lien.clear();
            }
        }),
    champ<&R::groupe>("groupe",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            if (QString groupe = l.decoderTexteSouple(cle); GroupeRessource::depuisTexteBrut(groupe))
                r.groupe = groupe;
        }),
    champ<&R::resume>("resume",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.resume = premiersGraphemes(l.decoderTexteSouple(cle), R::resumeMax);
        }),
    champ<&R::etapes>("etapes",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.etapes = premiersNonVides(l.decoderListeTextes(cle), R::listeMax);
        }),
    champ<&R::objections>("objections",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.objections = premiersNonVides(l.decoderListeTextes(cle), R::listeMax);
        }),
    champ<&R::profil>("profil"),
    champ<&R::automatique>("auto"),
};
} // namespace

std::optional<RessourceRelance> RessourceRelance::depuisJSON(const NoeudJSON &v)
{
    std::optional<RessourceRelance> r = lireEnregistrement(v, champsRessourceRelance);
    // Made from the content, so the same resource gets the same id at every reading.
    if (r && r->id.isEmpty()) {
        const QString source = r->fichier ? r->fichier->nom + QString::number(r->fichier->taille) : r->lien;
        r->id = QStringLiteral("rs_") + empreinteDJB2(source);
    }
    return r;
}

void RessourceRelance::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsRessourceRelance);
}
