#include "model/crm/FicheEntreprise.h"

namespace {

/// A list of texts of the sheet: an array whose strings, numbers and booleans
/// read as texts; other elements, and any value that is not an array, give nothing.
QStringList textes(const LecteurJSON &l, std::string_view cle, bool sansVides)
{
    QStringList liste;
    const NoeudJSON *v = l.trouver(cle);
    if (!v || !v->IsArray())
        return liste;
    for (const auto &element : v->GetArray()) {
        QString t;
        if (element.IsBool())
            t = element.GetBool() ? QStringLiteral("true") : QStringLiteral("false");
        else if (std::optional<QString> lu = lireTexteSouple(element))
            t = std::move(*lu);
        else
            continue;
        if (!sansVides || !t.isEmpty())
            liste.append(std::move(t));
    }
    return liste;
}

/// A map of texts: only string values that are not empty; `clesPermises`, when
/// given, also limits the keys.
QMap<QString, QString> tableTextes(const LecteurJSON &l, std::string_view cle, const QStringList *clesPermises)
{
    QMap<QString, QString> table;
    const NoeudJSON *v = l.trouver(cle);
    if (!v || !v->IsObject())
        return table;
    for (const auto &membre : v->GetObject()) {
        if (!membre.value.IsString() || membre.value.GetStringLength() == 0)
            continue;
        QString nom = texteDe(membre.name);
        if (clesPermises && !clesPermises->contains(nom))
            continue;
        table.insert(std::move(nom), texteDe(membre.value));
    }
    return table;
}

} // namespace

// ---- ActualiteEntreprise ----

std::optional<ActualiteEntreprise> ActualiteEntreprise::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ActualiteEntreprise r;
    r.texte = l.decoderTexteSouple("texte");
    r.date = l.decoderTexteSouple("date");
    return r;
}

void ActualiteEntreprise::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("texte", texte);
    e.champ("date", date);
    e.finObjet();
}

// ---- SignalEntreprise ----

std::optional<SignalEntreprise> SignalEntreprise::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    SignalEntreprise r;
    r.type = l.decoderTexteSouple("type");
    r.texte = l.decoderTexteSouple("texte");
    r.date = l.decoderTexteSouple("date");
    r.source = l.decoderTexteSouple("source");
    r.pourquoi = l.decoderTexteSouple("pourquoi");
    return r;
}

void SignalEntreprise::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("type", type);
    e.champ("texte", texte);
    e.champ("date", date);
    e.champ("source", source);
    if (!pourquoi.isEmpty())
        e.champ("pourquoi", pourquoi);
    e.finObjet();
}

// ---- ChiffresEntreprise ----

bool ChiffresEntreprise::estVide() const
{
    return chiffreAffaires.isEmpty() && effectif.isEmpty() && creation.isEmpty() && dirigeants.isEmpty();
}

std::optional<ChiffresEntreprise> ChiffresEntreprise::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ChiffresEntreprise r;
    r.chiffreAffaires = l.decoderTexteSouple("chiffreAffaires");
    r.effectif = l.decoderTexteSouple("effectif");
    r.creation = l.decoderTexteSouple("creation");
    r.dirigeants = textes(l, "dirigeants", true);
    return r;
}

void ChiffresEntreprise::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("chiffreAffaires", chiffreAffaires);
    e.champ("effectif", effectif);
    e.champ("creation", creation);
    e.champ("dirigeants", dirigeants);
    e.finObjet();
}

// ---- SourceRecherche ----

std::optional<SourceRecherche> SourceRecherche::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    SourceRecherche r;
    r.titre = l.decoderTexteSouple("titre");
    r.url = l.decoderTexteSouple("url");
    return r;
}

void SourceRecherche::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("titre", titre);
    e.champ("url", url);
    e.finObjet();
}

// ---- FicheEntreprise ----

const QStringList &FicheEntreprise::champsTexte()
{
    static const QStringList champs{QStringLiteral("secteur"), QStringLiteral("taille"), QStringLiteral("activite"),
                                    QStringLiteral("contexte")};
    return champs;
}

bool FicheEntreprise::aSectionScan() const
{
    return !rechercheLe.isEmpty() || !signaux.isEmpty() || !clients.isEmpty() || !concurrents.isEmpty()
        || !outils.isEmpty() || !sources.isEmpty() || !chiffres.estVide();
}

std::optional<FicheEntreprise> FicheEntreprise::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    FicheEntreprise r;
    r.site = l.decoderTexteSouple("site");
    r.secteur = l.decoderTexteSouple("secteur");
    r.taille = l.decoderTexteSouple("taille");
    r.activite = l.decoderTexteSouple("activite");
    r.contexte = l.decoderTexteSouple("contexte");
    r.actualites = l.decoderListeSouple<ActualiteEntreprise>("actualites");
    r.actualites.removeIf([](const ActualiteEntreprise &a) { return a.texte.isEmpty(); });
    r.parIA = textes(l, "parIA", false);
    r.source = l.decoderTexteSouple("source");
    r.lueLe = l.decoderTexteSouple("lueLe");
    r.propositions = tableTextes(l, "propositions", &champsTexte());
    r.ignorees = tableTextes(l, "ignorees", nullptr);
    r.essaiAuto = l.decoderTexteOptionnel("essaiAuto");
    r.signaux = l.decoderListeSouple<SignalEntreprise>("signaux");
    r.signaux.removeIf([](const SignalEntreprise &s) { return s.texte.isEmpty(); });
    r.chiffres = l.souple<ChiffresEntreprise>("chiffres").value_or(ChiffresEntreprise());
    r.clients = textes(l, "clients", true);
    r.concurrents = textes(l, "concurrents", true);
    r.outils = textes(l, "outils", true);
    r.sources = l.decoderListeSouple<SourceRecherche>("sources");
    r.sources.removeIf([](const SourceRecherche &s) { return s.url.isEmpty(); });
    r.rechercheLe = l.decoderTexteSouple("rechercheLe");
    return r;
}

void FicheEntreprise::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("site", site);
    e.champ("secteur", secteur);
    e.champ("taille", taille);
    e.champ("activite", activite);
    e.champ("contexte", contexte);
    e.champ("actualites", actualites);
    e.champ("parIA", parIA);
    e.champ("source", source);
    e.champ("lueLe", lueLe);
    e.champ("propositions", propositions);
    e.champ("ignorees", ignorees);
    e.champ("essaiAuto", essaiAuto);
    // A sheet never scanned carries no web-scan keys at all.
    if (aSectionScan()) {
        e.champ("signaux", signaux);
        e.champ("chiffres", chiffres);
        e.champ("clients", clients);
        e.champ("concurrents", concurrents);
        e.champ("outils", outils);
        e.champ("sources", sources);
        e.champ("rechercheLe", rechercheLe);
    }
    e.finObjet();
}
