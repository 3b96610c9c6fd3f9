#include "model/ReglagesRelances.h"

#include "ground/ChampsJSON.h"

#include "ground/DecodageStrict.h"
#include "ground/EmpreinteDJB2.h"
#include "ground/Graphemes.h"

#include <algorithm>

namespace {

// Days from 1 to 365, each once, ascending.
QList<int> normaliserRythme(const QList<qint64> &jours)
{
    QList<int> resultat;
    for (qint64 j : jours) {
        if (j >= 1 && j <= 365)
            resultat.append(int(j));
    }
    std::sort(resultat.begin(), resultat.end());
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    return resultat;
}

// The entries with a valid day key whose value passes `garder`; absent when none is left.
template<typename Garder>
std::optional<QMap<QString, QString>> filtrerJours(const QMap<QString, QString> &jours, Garder garder)
{
    QMap<QString, QString> resultat;
    for (auto it = jours.cbegin(); it != jours.cend(); ++it) {
        if (ReglagesRelances::estJourValide(it.key()) && garder(it.value()))
            resultat.insert(it.key(), it.value());
    }
    if (resultat.isEmpty())
        return std::nullopt;
    return resultat;
}

bool estChoixRessource(const QString &choix)
{
    return !choix.isEmpty() && nombreGraphemes(choix) <= ReglagesRelances::choixRessourceMax;
}

std::optional<QMap<QString, QString>> dictionnaireTextes(const NoeudJSON &v)
{
    return lireDictionnaireStrict<QString>(v, lireChaineStricte);
}

QString cleJour(int jour)
{
    return QString::number(jour);
}

} // namespace

// ---- NouveauteOffre ----

namespace {
constexpr std::array champsNouveauteOffre{
    champ<&NouveauteOffre::id>("id"),
    champ<&NouveauteOffre::date>("date"),
    champ<&NouveauteOffre::texte>("texte"),
};
} // namespace

std::optional<NouveauteOffre> NouveauteOffre::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    NouveauteOffre n;
    lireChamps(n, LecteurJSON(v), champsNouveauteOffre);
    if (n.id.isEmpty())
        n.id = QStringLiteral("nv_") + empreinteDJB2(n.date + n.texte);
    return n;
}

void NouveauteOffre::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsNouveauteOffre);
}

// ---- ReglagesCommercialRelances ----

namespace {
constexpr std::array champsReglagesCommercialRelances{
    champ<&ReglagesCommercialRelances::lienRdv>("lienRdv"),
    champ<&ReglagesCommercialRelances::activationAuto>("activationAuto"),
    champ<&ReglagesCommercialRelances::signature>("signature",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            const QString signature = l.decoderTexteSouple(cle).trimmed();
            if (!signature.isEmpty())
                r.signature = premiersGraphemes(signature, ReglagesCommercialRelances::signatureMax);
        }),
};
} // namespace

std::optional<ReglagesCommercialRelances> ReglagesCommercialRelances::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReglagesCommercialRelances);
}

void ReglagesCommercialRelances::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReglagesCommercialRelances);
}

// ---- ReglagesRelances ----

bool ReglagesRelances::estJourValide(const QString &cle)
{
    qsizetype i = 0;
    if (i < cle.size() && (cle.at(i) == u'+' || cle.at(i) == u'-'))
        ++i;
    if (i == cle.size())
        return false;
    const bool negatif = cle.at(0) == u'-';
    int valeur = 0;
    for (; i < cle.size(); ++i) {
        const char16_t c = cle.at(i).unicode();
        if (c < u'0' || c > u'9')
            return false;
        // Past 365 the exact value no longer matters; stop it from growing.
        valeur = std::min(valeur * 10 + (c - u'0'), 1000);
    }
    return !negatif && valeur >= 1 && valeur <= 365;
}

std::optional<QString> ReglagesRelances::ressourcesPourType(int jour, const QString &type) const
{
    if (!ressourcesParType)
        return std::nullopt;
    const auto carte = ressourcesParType->constFind(type);
    if (carte == ressourcesParType->cend())
        return std::nullopt;
    const auto choix = carte->constFind(cleJour(jour));
    if (choix == carte->cend())
        return std::nullopt;
    return *choix;
}

std::optional<QString> ReglagesRelances::ressourcePourJour(int jour,
                                                           const std::optional<QString> &type) const
{
    if (type) {
        if (std::optional<QString> choix = ressourcesPourType(jour, *type))
            return choix;
    }
    if (!ressourcesJours)
        return std::nullopt;
    const auto choix = ressourcesJours->constFind(cleJour(jour));
    if (choix == ressourcesJours->cend())
        return std::nullopt;
    return *choix;
}

void ReglagesRelances::definirRessource(const std::optional<QString> &choix, int jour,
                                        const std::optional<QString> &type)
{
    const QString cle = cleJour(jour);
    auto appliquer = [&](QMap<QString, QString> &carte) {
        if (choix)
            carte.insert(cle, *choix);
        else
            carte.remove(cle);
    };
    if (!type) {
        QMap<QString, QString> jours = ressourcesJours.value_or(QMap<QString, QString>());
        appliquer(jours);
        ressourcesJours = jours.isEmpty() ? std::nullopt : std::optional(jours);
        return;
    }
    auto parTypes = ressourcesParType.value_or(QMap<QString, QMap<QString, QString>>());
    QMap<QString, QString> jours = parTypes.value(*type);
    appliquer(jours);
    if (jours.isEmpty())
        parTypes.remove(*type);
    else
        parTypes.insert(*type, jours);
    ressourcesParType = parTypes.isEmpty() ? std::nullopt : std::optional(parTypes);
}

namespace {
using R = ReglagesRelances;
constexpr std::array champsReglagesRelances{
    champ<&R::rythme>("rythme",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            const NoeudJSON *rythme = l.trouver(cle);
            r.rythme = normaliserRythme(rythme ? lireListeEntiersStricte(*rythme).value_or(QList<qint64>())
                                               : QList<qint64>());
            if (r.rythme.isEmpty())
                r.rythme = R::rythmeParDefaut();
        }),
    champ<&R::parType>("parType",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            const auto parType = lireDictionnaireStrict<QList<qint64>>(l, cle, lireListeEntiersStricte);
            if (!parType)
                return;
            for (auto it = parType->cbegin(); it != parType->cend(); ++it) {
                QList<int> jours = normaliserRythme(it.value());
                if (!jours.isEmpty())
                    r.parType.insert(it.key(), std::move(jours));
            }
        }),
    champ<&R::nouveautes>("nouveautes",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.nouveautes = l.decoderListeSouple<NouveauteOffre>(cle);
            r.nouveautes.removeIf([](const NouveauteOffre &n) { return n.texte.isEmpty(); });
        }),
    champ<&R::ressources>("ressources",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.ressources = l.decoderListeSouple<RessourceRelance>(cle);
            r.ressources.removeIf([](const RessourceRelance &res) {
                return res.titre.isEmpty() || (res.lien.isEmpty() && !res.fichier);
            });
        }),
    champ<&R::commerciaux>("commerciaux",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            r.commerciaux = lireDictionnaireStrict<ReglagesCommercialRelances>(
                                l, cle, &ReglagesCommercialRelances::depuisJSON)
                                .value_or(QMap<QString, ReglagesCommercialRelances>());
        }),
    champ<&R::modeles>("modeles",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            QList<ModeleMessage> modeles = l.decoderListeSouple<ModeleMessage>(cle);
            modeles.removeIf([](const ModeleMessage &m) { return m.message.isEmpty(); });
            if (modeles.size() > R::modelesMax)
                modeles.resize(R::modelesMax);
            if (!modeles.isEmpty())
                r.modeles = std::move(modeles);
        }),
    champ<&R::ressourcesRetirees>("ressourcesRetirees",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            const NoeudJSON *retirees = l.trouver(cle);
            QStringList ids = retirees ? lireListeChainesStricte(*retirees).value_or(QStringList()) : QStringList();
            ids.removeIf([](const QString &id) { return id.isEmpty(); });
            // The most recent removals are the last ones: keep those.
            if (ids.size() > R::ressourcesRetireesMax)
                ids = ids.mid(ids.size() - R::ressourcesRetireesMax);
            if (!ids.isEmpty())
                r.ressourcesRetirees = std::move(ids);
        }),
    champ<&R::canauxJours>("canauxJours",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            const NoeudJSON *canaux = l.trouver(cle);
            r.canauxJours = filtrerJours(canaux ? dictionnaireTextes(*canaux).value_or(QMap<QString, QString>())
                                                : QMap<QString, QString>(),
                                         [](const QString &canal) {
                                             return canal == QLatin1String("whatsapp")
                                                 || canal == QLatin1String("email")
                                                 || canal == QLatin1String("copier");
                                         });
        }),
    champ<&R::ressourcesJours>("ressourcesJours",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            const NoeudJSON *jours = l.trouver(cle);
            r.ressourcesJours = filtrerJours(jours ? dictionnaireTextes(*jours).value_or(QMap<QString, QString>())
                                                   : QMap<QString, QString>(),
                                             estChoixRessource);
        }),
    champ<&R::ressourcesParType>("ressourcesParType",
        [](R &r, const LecteurJSON &l, std::string_view cle) {
            const auto parTypeJours = lireDictionnaireStrict<QMap<QString, QString>>(l, cle, dictionnaireTextes);
            if (!parTypeJours)
                return;
            QMap<QString, QMap<QString, QString>> resultat;
            for (auto it = parTypeJours->cbegin(); it != parTypeJours->cend(); ++it) {
                if (auto filtre = filtrerJours(it.value(), estChoixRessource))
                    resultat.insert(it.key(), std::move(*filtre));
            }
            if (!resultat.isEmpty())
                r.ressourcesParType = std::move(resultat);
        }),
};
} // namespace

std::optional<ReglagesRelances> ReglagesRelances::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsReglagesRelances);
}

void ReglagesRelances::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsReglagesRelances);
}
