#include "model/crm/FicheEntreprise.h"

#include "ground/ChampsJSON.h"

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

namespace {
constexpr std::array champsActualiteEntreprise{
    champ<&ActualiteEntreprise::texte>("texte"),
    champ<&ActualiteEntreprise::date>("date"),
};
} // namespace

std::optional<ActualiteEntreprise> ActualiteEntreprise::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsActualiteEntreprise);
}

void ActualiteEntreprise::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsActualiteEntreprise);
}

// ---- SignalEntreprise ----

namespace {
constexpr std::array champsSignalEntreprise{
    champ<&SignalEntreprise::type>("type"),
    champ<&SignalEntreprise::texte>("texte"),
    champ<&SignalEntreprise::date>("date"),
    champ<&SignalEntreprise::source>("source"),
    champ<&SignalEntreprise::pourquoi>("pourquoi",
        &champsjson::lireDefaut<&SignalEntreprise::pourquoi>,
        [](const auto &r, EcrivainJSON &e, std::string_view cle) {
            if (!r.pourquoi.isEmpty())
                e.champ(cle, r.pourquoi);
        }),
};
} // namespace

std::optional<SignalEntreprise> SignalEntreprise::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsSignalEntreprise);
}

void SignalEntreprise::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsSignalEntreprise);
}

// ---- ChiffresEntreprise ----

bool ChiffresEntreprise::estVide() const
{
    return chiffreAffaires.isEmpty() && effectif.isEmpty() && creation.isEmpty() && dirigeants.isEmpty();
}

namespace {
constexpr std::array champsChiffresEntreprise{
    champ<&ChiffresEntreprise::chiffreAffaires>("chiffreAffaires"),
    champ<&ChiffresEntreprise::effectif>("effectif"),
    champ<&ChiffresEntreprise::creation>("creation"),
    champ<&ChiffresEntreprise::dirigeants>("dirigeants", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.dirigeants = textes(l, cle, true); }),
};
} // namespace

std::optional<ChiffresEntreprise> ChiffresEntreprise::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsChiffresEntreprise);
}

void ChiffresEntreprise::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsChiffresEntreprise);
}

// ---- SourceRecherche ----

namespace {
constexpr std::array champsSourceRecherche{
    champ<&SourceRecherche::titre>("titre"),
    champ<&SourceRecherche::url>("url"),
};
} // namespace

std::optional<SourceRecherche> SourceRecherche::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsSourceRecherche);
}

void SourceRecherche::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsSourceRecherche);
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

namespace {
// A sheet never scanned carries no web-scan keys at all.
template<auto M>
void ecrireSiScan(const FicheEntreprise &r, EcrivainJSON &e, std::string_view cle)
{
    if (r.aSectionScan())
        e.champ(cle, r.*M);
}

constexpr std::array champsFicheEntreprise{
    champ<&FicheEntreprise::site>("site"),
    champ<&FicheEntreprise::secteur>("secteur"),
    champ<&FicheEntreprise::taille>("taille"),
    champ<&FicheEntreprise::activite>("activite"),
    champ<&FicheEntreprise::contexte>("contexte"),
    champ<&FicheEntreprise::actualites>("actualites",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.actualites = l.decoderListeSouple<ActualiteEntreprise>(cle);
            r.actualites.removeIf([](const ActualiteEntreprise &a) { return a.texte.isEmpty(); });
        }),
    champ<&FicheEntreprise::parIA>("parIA", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.parIA = textes(l, cle, false); }),
    champ<&FicheEntreprise::source>("source"),
    champ<&FicheEntreprise::lueLe>("lueLe"),
    champ<&FicheEntreprise::propositions>("propositions", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.propositions = tableTextes(l, cle, &FicheEntreprise::champsTexte()); }),
    champ<&FicheEntreprise::ignorees>("ignorees", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.ignorees = tableTextes(l, cle, nullptr); }),
    champ<&FicheEntreprise::essaiAuto>("essaiAuto"),
    champ<&FicheEntreprise::signaux>("signaux",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.signaux = l.decoderListeSouple<SignalEntreprise>(cle);
            r.signaux.removeIf([](const SignalEntreprise &s) { return s.texte.isEmpty(); });
        },
        &ecrireSiScan<&FicheEntreprise::signaux>),
    champ<&FicheEntreprise::chiffres>("chiffres",
        [](auto &r, const LecteurJSON &l, std::string_view cle) { r.chiffres = l.souple<ChiffresEntreprise>(cle).value_or(ChiffresEntreprise()); },
        &ecrireSiScan<&FicheEntreprise::chiffres>),
    champ<&FicheEntreprise::clients>("clients",
        [](auto &r, const LecteurJSON &l, std::string_view cle) { r.clients = textes(l, cle, true); },
        &ecrireSiScan<&FicheEntreprise::clients>),
    champ<&FicheEntreprise::concurrents>("concurrents",
        [](auto &r, const LecteurJSON &l, std::string_view cle) { r.concurrents = textes(l, cle, true); },
        &ecrireSiScan<&FicheEntreprise::concurrents>),
    champ<&FicheEntreprise::outils>("outils",
        [](auto &r, const LecteurJSON &l, std::string_view cle) { r.outils = textes(l, cle, true); },
        &ecrireSiScan<&FicheEntreprise::outils>),
    champ<&FicheEntreprise::sources>("sources",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.sources = l.decoderListeSouple<SourceRecherche>(cle);
            r.sources.removeIf([](const SourceRecherche &s) { return s.url.isEmpty(); });
        },
        &ecrireSiScan<&FicheEntreprise::sources>),
    champ<&FicheEntreprise::rechercheLe>("rechercheLe",
        &champsjson::lireDefaut<&FicheEntreprise::rechercheLe>,
        &ecrireSiScan<&FicheEntreprise::rechercheLe>),
};
} // namespace

std::optional<FicheEntreprise> FicheEntreprise::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsFicheEntreprise);
}

void FicheEntreprise::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsFicheEntreprise);
}

