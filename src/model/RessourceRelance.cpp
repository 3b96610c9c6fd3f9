#include "model/RessourceRelance.h"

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

std::optional<FichierRessource> FichierRessource::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    FichierRessource f;
    f.nom = premiersGraphemes(l.decoderTexteSouple("nom"), 200);
    const qint64 taille = l.decoderEntierSouple("taille").value_or(0);
    f.taille = taille >= 1 ? taille : 0;
    f.type = premiersGraphemes(l.decoderTexteSouple("type"), 120);
    return f;
}

void FichierRessource::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("nom", nom);
    e.champ("taille", taille);
    e.champ("type", type);
    e.finObjet();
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

std::optional<RessourceRelance> RessourceRelance::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    RessourceRelance r;
    r.id = l.decoderTexteSouple("id");
    r.titre = l.decoderTexteSouple("titre");
    r.lien = l.decoderTexteSouple("lien");
    r.quand = l.decoderTexteSouple("quand");
    if (QString type = l.decoderTexteSouple("type"); typeRessourceDepuisTexte(type))
        r.type = type;

    // A resource is a file or a link: a file with a name wins and the link goes.
    std::optional<FichierRessource> fichier = l.souple<FichierRessource>("fichier");
    if (fichier && !rognerEspacesEtTabs(fichier->nom).isEmpty()) {
        r.fichier = std::move(fichier);
        r.lien.clear();
    }
    if (QString groupe = l.decoderTexteSouple("groupe"); GroupeRessource::depuisTexteBrut(groupe))
        r.groupe = groupe;
    r.resume = premiersGraphemes(l.decoderTexteSouple("resume"), resumeMax);
    r.etapes = premiersNonVides(l.decoderListeTextes("etapes"), listeMax);
    r.objections = premiersNonVides(l.decoderListeTextes("objections"), listeMax);
    r.profil = l.decoderTexteSouple("profil");
    r.automatique = l.decoderBooleenStrict("auto");

    // Made from the content, so the same resource gets the same id at every reading.
    if (r.id.isEmpty()) {
        const QString source = r.fichier ? r.fichier->nom + QString::number(r.fichier->taille) : r.lien;
        r.id = QStringLiteral("rs_") + empreinteDJB2(source);
    }
    return r;
}

void RessourceRelance::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("titre", titre);
    e.champ("lien", lien);
    e.champ("quand", quand);
    e.champ("type", type);
    e.champ("fichier", fichier);
    e.champ("groupe", groupe);
    e.champ("resume", resume);
    e.champ("etapes", etapes);
    e.champ("objections", objections);
    e.champ("profil", profil);
    e.champ("auto", automatique);
    e.finObjet();
}
