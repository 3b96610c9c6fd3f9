#include "model/SequenceRelance.h"

#include "ground/ChampsJSON.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <initializer_list>

namespace {

/// The text when it is exactly one of `valeurs`, else nothing.
std::optional<QString> parmi(const QString &texte, std::initializer_list<QLatin1StringView> valeurs)
{
    for (QLatin1StringView v : valeurs) {
        if (texte == v)
            return texte;
    }
    return std::nullopt;
}

/// The number of a "j<n>" motif: a lower-case "j" then a whole decimal number
/// with an optional sign.
std::optional<qint64> nombreDuMotif(const std::optional<QString> &motif)
{
    if (!motif || !motif->startsWith(QLatin1Char('j')))
        return std::nullopt;
    std::string chiffres;
    for (QChar c : QStringView(*motif).mid(1)) {
        if (c.unicode() > 127)
            return std::nullopt;
        chiffres.push_back(char(c.unicode()));
    }
    const char *debut = chiffres.data();
    const char *fin = debut + chiffres.size();
    // from_chars takes a leading "-" but not a "+".
    if (debut != fin && *debut == '+' && fin - debut > 1 && debut[1] != '-')
        ++debut;
    if (debut == fin)
        return std::nullopt;
    qint64 n = 0;
    const auto r = std::from_chars(debut, fin, n);
    if (r.ec != std::errc() || r.ptr != fin)
        return std::nullopt;
    return n;
}

/// Steps of a sequence keep only those that can be planned: an id and a day.
QList<EtapeRelance> etapesUtilisables(QList<EtapeRelance> etapes)
{
    etapes.removeIf([](const EtapeRelance &e) { return e.id.isEmpty() || !estJourISO(e.date); });
    return etapes;
}

const EtapeRelance *premiereNonEnvoyee(const SequenceRelance &s)
{
    if (!s.estActive())
        return nullptr;
    for (const EtapeRelance &e : s.etapes) {
        if (e.statut != QLatin1StringView("envoyee"))
            return &e;
    }
    return nullptr;
}

} // namespace

// ---- EtapeRelance ----

bool EtapeRelance::estAEcrire() const
{
    return statut != QLatin1StringView("envoyee") && message.trimmed().isEmpty();
}

qint64 EtapeRelance::joursMotif() const
{
    if (std::optional<qint64> n = nombreDuMotif(motif))
        return *n;
    return jour < 1 ? 1 : jour;
}

bool EtapeRelance::estLointaine() const
{
    constexpr qint64 seuilJours = 14;
    if (motif == QLatin1StringView("moment") || motif == QLatin1StringView("trimestre"))
        return true;
    if (std::optional<qint64> n = nombreDuMotif(motif))
        return *n > seuilJours;
    return jour > seuilJours;
}

namespace {
constexpr std::array champsEtapeRelance{
    champ<&EtapeRelance::id>("id"),
    champ<&EtapeRelance::date>("date"),
    champ<&EtapeRelance::jour>("jour"),
    champ<&EtapeRelance::canal>("canal", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.canal = parmi(l.decoderTexteSouple(cle), {QLatin1StringView("whatsapp"), QLatin1StringView("email"),
                                                QLatin1StringView("copier")})
              .value_or(QStringLiteral("email")); }),
    champ<&EtapeRelance::objet>("objet"),
    champ<&EtapeRelance::message>("message"),
    champ<&EtapeRelance::raison>("raison"),
    champ<&EtapeRelance::statut>("statut", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.statut = parmi(l.decoderTexteSouple(cle), {QLatin1StringView("envoyee")})
               .value_or(QStringLiteral("a_venir")); }),
    champ<&EtapeRelance::envoyeeLe>("envoyeeLe"),
    champ<&EtapeRelance::canalEnvoi>("canalEnvoi"),
    champ<&EtapeRelance::interactionId>("interactionId"),
    champ<&EtapeRelance::motif>("motif"),
    champ<&EtapeRelance::moment>("moment"),
    champ<&EtapeRelance::ecriteLe>("ecriteLe"),
};
} // namespace

std::optional<EtapeRelance> EtapeRelance::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsEtapeRelance);
}

void EtapeRelance::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsEtapeRelance);
}

// ---- MomentRelance ----

namespace {
constexpr std::array champsMomentRelance{
    champ<&MomentRelance::libelle>("libelle"),
    champ<&MomentRelance::date>("date"),
};
} // namespace

std::optional<MomentRelance> MomentRelance::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsMomentRelance);
}

void MomentRelance::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsMomentRelance);
}

// ---- ReponseRelance ----

namespace {
constexpr std::array champsReponseRelance{
    champ<&ReponseRelance::type>("type", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.type = parmi(l.decoderTexteSouple(cle), {QLatin1StringView("interesse"), QLatin1StringView("pas_maintenant"),
                                              QLatin1StringView("pas_interesse")})
             .value_or(QString()); }),
    champ<&ReponseRelance::le>("le"),
    champ<&ReponseRelance::reprise>("reprise"),
    champ<&ReponseRelance::raison>("raison"),
    champ<&ReponseRelance::objet>("objet"),
    champ<&ReponseRelance::message>("message"),
};
} // namespace

std::optional<ReponseRelance> ReponseRelance::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReponseRelance);
}

void ReponseRelance::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReponseRelance);
}

// ---- SequenceRelance ----

bool SequenceRelance::estActive() const
{
    return statut == QLatin1StringView("active");
}

std::optional<EtapeRelance> SequenceRelance::prochaineEtape() const
{
    if (const EtapeRelance *e = premiereNonEnvoyee(*this))
        return *e;
    return std::nullopt;
}

bool SequenceRelance::aEtapesAEcrire() const
{
    if (version && *version > 1)
        return true;
    return std::any_of(etapes.cbegin(), etapes.cend(), [](const EtapeRelance &e) { return e.estAEcrire(); });
}

std::optional<EtapeRelance> SequenceRelance::etapeSuivante(const QString &jour) const
{
    const EtapeRelance *e = premiereNonEnvoyee(*this);
    // "yyyy-MM-dd" texts sort as their days do.
    if (!e || e->date.isEmpty() || jour < e->date)
        return std::nullopt;
    return *e;
}

namespace {
constexpr std::array champsSequenceRelance{
    champ<&SequenceRelance::etapes>("etapes", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.etapes = etapesUtilisables(l.decoderListeSouple<EtapeRelance>(cle)); }),
    champ<&SequenceRelance::note>("note"),
    champ<&SequenceRelance::source>("source"),
    champ<&SequenceRelance::preparee>("preparee"),
    champ<&SequenceRelance::dateAppel>("dateAppel"),
    champ<&SequenceRelance::issue>("issue", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.issue = parmi(l.decoderTexteSouple(cle), {QLatin1StringView("gagne"), QLatin1StringView("perdu")}); }),
    champ<&SequenceRelance::appelId>("appelId"),
    champ<&SequenceRelance::statut>("statut", [](auto &r, const LecteurJSON &l, std::string_view cle) { r.statut = parmi(l.decoderTexteSouple(cle), {QLatin1StringView("active"), QLatin1StringView("arretee"), QLatin1StringView("terminee")}); }),
    champ<&SequenceRelance::activeLe>("activeLe"),
    champ<&SequenceRelance::arreteeLe>("arreteeLe"),
    champ<&SequenceRelance::raisonArret>("raisonArret"),
    champ<&SequenceRelance::termineeLe>("termineeLe"),
    champ<&SequenceRelance::version>("version",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<qint64> version = l.decoderEntierSouple(cle); version && *version >= 2)
                r.version = version;
        }),
    champ<&SequenceRelance::type>("type"),
    champ<&SequenceRelance::puisTousLes>("puisTousLes",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<qint64> jours = l.decoderEntierSouple(cle); jours && *jours >= 1)
                r.puisTousLes = jours;
        }),
    champ<&SequenceRelance::moments>("moments",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            QList<MomentRelance> moments = l.decoderListeSouple<MomentRelance>(cle);
            moments.removeIf([](const MomentRelance &m) { return m.libelle.isEmpty() || !estJourISO(m.date); });
            if (!moments.isEmpty())
                r.moments = std::move(moments);
        }),
    champ<&SequenceRelance::compteId>("compteId"),
    champ<&SequenceRelance::reponse>("reponse",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (std::optional<ReponseRelance> reponse = l.souple<ReponseRelance>(cle); reponse && !reponse->type.isEmpty())
                r.reponse = std::move(reponse);
        }),
    champ<&SequenceRelance::sautees>("sautees",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            if (QList<EtapeRelance> sautees = etapesUtilisables(l.decoderListeSouple<EtapeRelance>(cle));
                !sautees.isEmpty())
                r.sautees = std::move(sautees);
        }),
};
} // namespace

std::optional<SequenceRelance> SequenceRelance::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsSequenceRelance);
}

void SequenceRelance::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsSequenceRelance);
}

