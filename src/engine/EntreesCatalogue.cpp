#include "engine/EntreesCatalogue.h"

#include "ground/EcrivainJSON.h"

#include <QCoreApplication>

#include <string_view>

namespace {

// Rows of an id and a label, possibly with one more text.
template<typename T>
std::optional<T> lireLibelle(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    return T{l.decoderTexteSouple("id"), l.decoderTexteSouple("label")};
}

template<typename T>
std::optional<T> lireTroisTextes(const NoeudJSON &v, std::string_view troisieme)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    return T{l.decoderTexteSouple("id"), l.decoderTexteSouple("label"),
             l.decoderTexteSouple(troisieme)};
}

void ecrireTextes(EcrivainJSON &e, std::initializer_list<std::pair<std::string_view, const QString *>> champs)
{
    e.debutObjet();
    for (const auto &[nom, valeur] : champs)
        e.champ(nom, *valeur);
    e.finObjet();
}

// A list of texts read as an array of lenient texts (texts, numbers and
// booleans), or one text cut into trimmed, non-empty lines.
QStringList lireTextesSouples(const LecteurJSON &l, std::string_view cle)
{
    const NoeudJSON *v = l.trouver(cle);
    if (!v)
        return {};
    if (!v->IsArray())
        return lireListeTextes(*v);
    QStringList liste;
    for (const auto &e : v->GetArray()) {
        if (e.IsBool())
            liste.append(e.GetBool() ? QStringLiteral("true") : QStringLiteral("false"));
        else if (std::optional<QString> t = lireTexteSouple(e))
            liste.append(std::move(*t));
    }
    return liste;
}

} // namespace

// ---- GenreAppel ----

QString texteGenreAppel(GenreAppel genre)
{
    switch (genre) {
    case GenreAppel::Client:
        return QStringLiteral("client");
    case GenreAppel::Reunion:
        return QStringLiteral("reunion");
    case GenreAppel::Vente:
        break;
    }
    return QStringLiteral("vente");
}

std::optional<GenreAppel> genreAppelDepuisTexte(const std::optional<QString> &texte)
{
    if (!texte)
        return std::nullopt;
    if (*texte == QLatin1String("vente"))
        return GenreAppel::Vente;
    if (*texte == QLatin1String("client"))
        return GenreAppel::Client;
    if (*texte == QLatin1String("reunion"))
        return GenreAppel::Reunion;
    return std::nullopt;
}

// ---- Rows ----

std::optional<TypeAppel> TypeAppel::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    TypeAppel t;
    t.id = l.decoderTexteSouple("id");
    t.label = l.decoderTexteSouple("label");
    t.description = l.decoderTexteSouple("description");
    t.objectif = l.decoderTexteSouple("objectif");
    t.focus = l.decoderTexteSouple("focus");
    t.icone = l.decoderTexteSouple("icone");
    t.famille = l.decoderTexteOptionnel("famille");
    return t;
}

void TypeAppel::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("label", label);
    e.champ("description", description);
    e.champ("objectif", objectif);
    e.champ("focus", focus);
    e.champ("icone", icone);
    e.champ("famille", famille);
    e.finObjet();
}

std::optional<Etape> Etape::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Etape t;
    t.id = l.decoderTexteSouple("id");
    t.label = l.decoderTexteSouple("label");
    t.couleur = l.decoderTexteSouple("couleur", t.couleur);
    t.fond = l.decoderTexteSouple("fond", t.fond);
    // Only a JSON true marks the stage; a false reads as absent.
    if (l.decoderBooleenStrict("horsPipeline") == true)
        t.horsPipeline = true;
    return t;
}

void Etape::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("label", label);
    e.champ("couleur", couleur);
    e.champ("fond", fond);
    e.champ("horsPipeline", horsPipeline);
    e.finObjet();
}

std::optional<Dimension> Dimension::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Dimension t;
    t.id = l.decoderTexteSouple("id");
    t.label = l.decoderTexteSouple("label");
    t.description = l.decoderTexteSouple("description");
    t.poids = l.decoderNombreSouple("poids").value_or(0.0);
    return t;
}

void Dimension::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("label", label);
    e.champ("description", description);
    e.champ("poids", poids);
    e.finObjet();
}

std::optional<Methode> Methode::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    Methode t;
    t.id = l.decoderTexteSouple("id");
    t.label = l.decoderTexteSouple("label");
    t.description = l.decoderTexteSouple("description");
    t.etapes = lireTextesSouples(l, "etapes");
    t.details = lireTextesSouples(l, "details");
    return t;
}

void Methode::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("label", label);
    e.champ("description", description);
    e.champ("etapes", etapes);
    e.champ("details", details);
    e.finObjet();
}

#define KV_ENTREE_LIBELLEE(Type)                                                                   \
    std::optional<Type> Type::depuisJSON(const NoeudJSON &v) { return lireLibelle<Type>(v); }      \
    void Type::versJSON(EcrivainJSON &e) const { ecrireTextes(e, {{"id", &id}, {"label", &label}}); } \
    size_t qHash(const Type &t, size_t seed) { return qHashMulti(seed, t.id, t.label); }

#define KV_ENTREE_TROIS_TEXTES(Type, champ)                                                        \
    std::optional<Type> Type::depuisJSON(const NoeudJSON &v)                                       \
    {                                                                                              \
        return lireTroisTextes<Type>(v, #champ);                                                   \
    }                                                                                              \
    void Type::versJSON(EcrivainJSON &e) const                                                     \
    {                                                                                              \
        ecrireTextes(e, {{"id", &id}, {"label", &label}, {#champ, &champ}});                       \
    }                                                                                              \
    size_t qHash(const Type &t, size_t seed) { return qHashMulti(seed, t.id, t.label, t.champ); }

KV_ENTREE_LIBELLEE(CategorieObjection)
KV_ENTREE_LIBELLEE(CategorieQuestion)
KV_ENTREE_LIBELLEE(Role)
KV_ENTREE_LIBELLEE(Langue)
KV_ENTREE_TROIS_TEXTES(Style, description)
KV_ENTREE_TROIS_TEXTES(Modele, note)
KV_ENTREE_TROIS_TEXTES(SourceAudio, description)
KV_ENTREE_TROIS_TEXTES(TypeInteraction, icone)

#undef KV_ENTREE_LIBELLEE
#undef KV_ENTREE_TROIS_TEXTES

size_t qHash(const TypeAppel &t, size_t seed)
{
    return qHashMulti(seed, t.id, t.label, t.description, t.objectif, t.focus, t.icone,
                      t.famille.value_or(QString()), t.famille.has_value());
}

size_t qHash(const Etape &t, size_t seed)
{
    return qHashMulti(seed, t.id, t.label, t.couleur, t.fond, t.horsPipeline.value_or(false),
                      t.horsPipeline.has_value());
}

size_t qHash(const Dimension &t, size_t seed)
{
    return qHashMulti(seed, t.id, t.label, t.description, t.poids);
}

size_t qHash(const Methode &t, size_t seed)
{
    return qHashMulti(seed, t.id, t.label, t.description, t.etapes, t.details);
}

// ---- Display ----

QString symboleIcone(const QString &cle)
{
    static const QHash<QString, QString> symboles = {
        {QStringLiteral("tableau"), QStringLiteral("square.grid.2x2")},
        {QStringLiteral("appels"), QStringLiteral("clock.arrow.circlepath")},
        {QStringLiteral("crm"), QStringLiteral("person.crop.rectangle.stack")},
        {QStringLiteral("profils"), QStringLiteral("person.text.rectangle")},
        {QStringLiteral("objections"), QStringLiteral("bubble.left.and.exclamationmark.bubble.right")},
        {QStringLiteral("reglages"), QStringLiteral("slider.horizontal.3")},
        {QStringLiteral("plus"), QStringLiteral("plus")},
        {QStringLiteral("recherche"), QStringLiteral("magnifyingglass")},
        {QStringLiteral("telephone"), QStringLiteral("phone")},
        {QStringLiteral("micro"), QStringLiteral("mic")},
        {QStringLiteral("micro-off"), QStringLiteral("mic.slash")},
        {QStringLiteral("pause"), QStringLiteral("pause.fill")},
        {QStringLiteral("play"), QStringLiteral("play.fill")},
        {QStringLiteral("stop"), QStringLiteral("stop.fill")},
        {QStringLiteral("fleche-droite"), QStringLiteral("arrow.right")},
        {QStringLiteral("fleche-gauche"), QStringLiteral("arrow.left")},
        {QStringLiteral("chevron-bas"), QStringLiteral("chevron.down")},
        {QStringLiteral("chevron-droite"), QStringLiteral("chevron.right")},
        {QStringLiteral("check"), QStringLiteral("checkmark")},
        {QStringLiteral("x"), QStringLiteral("xmark")},
        {QStringLiteral("alerte"), QStringLiteral("exclamationmark.triangle")},
        {QStringLiteral("eclair"), QStringLiteral("bolt")},
        {QStringLiteral("bulle"), QStringLiteral("bubble.left")},
        {QStringLiteral("question"), QStringLiteral("questionmark.circle")},
        {QStringLiteral("liste"), QStringLiteral("list.bullet")},
        {QStringLiteral("horloge"), QStringLiteral("clock")},
        {QStringLiteral("calendrier"), QStringLiteral("calendar")},
        {QStringLiteral("utilisateur"), QStringLiteral("person")},
        {QStringLiteral("utilisateurs"), QStringLiteral("person.2")},
        {QStringLiteral("entreprise"), QStringLiteral("building.2")},
        {QStringLiteral("cible"), QStringLiteral("target")},
        {QStringLiteral("etoile"), QStringLiteral("star")},
        {QStringLiteral("tendance"), QStringLiteral("chart.line.uptrend.xyaxis")},
        {QStringLiteral("copier"), QStringLiteral("doc.on.doc")},
        {QStringLiteral("email"), QStringLiteral("envelope")},
        {QStringLiteral("note"), QStringLiteral("note.text")},
        {QStringLiteral("filtre"), QStringLiteral("line.3.horizontal.decrease")},
        {QStringLiteral("poubelle"), QStringLiteral("trash")},
        {QStringLiteral("crayon"), QStringLiteral("pencil")},
        {QStringLiteral("externe"), QStringLiteral("arrow.up.right.square")},
        {QStringLiteral("fenetre"), QStringLiteral("macwindow")},
        {QStringLiteral("onde"), QStringLiteral("waveform")},
        {QStringLiteral("sparkle"), QStringLiteral("sparkles")},
        {QStringLiteral("cadenas"), QStringLiteral("lock")},
        {QStringLiteral("telecharger"), QStringLiteral("square.and.arrow.down")},
        {QStringLiteral("importer"), QStringLiteral("square.and.arrow.up")},
        {QStringLiteral("euro"), QStringLiteral("eurosign")},
        {QStringLiteral("drapeau"), QStringLiteral("flag")},
        {QStringLiteral("info"), QStringLiteral("info.circle")},
    };
    return symboles.value(cle, QStringLiteral("circle"));
}

QString libelleCategorieQualification(const QString &id)
{
    if (id == QLatin1String("budget"))
        return QCoreApplication::translate("Catalogue", "Budget");
    if (id == QLatin1String("decideur"))
        return QCoreApplication::translate("Catalogue", "Décideur");
    if (id == QLatin1String("echeance"))
        return QCoreApplication::translate("Catalogue", "Échéance");
    if (id == QLatin1String("douleur"))
        return QCoreApplication::translate("Catalogue", "Douleur");
    return id;
}
