#include "model/ReglagesRelances.h"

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

std::optional<NouveauteOffre> NouveauteOffre::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    NouveauteOffre n;
    n.id = l.decoderTexteSouple("id");
    n.date = l.decoderTexteSouple("date");
    n.texte = l.decoderTexteSouple("texte");
    if (n.id.isEmpty())
        n.id = QStringLiteral("nv_") + empreinteDJB2(n.date + n.texte);
    return n;
}

void NouveauteOffre::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("id", id);
    e.champ("date", date);
    e.champ("texte", texte);
    e.finObjet();
}

// ---- ReglagesCommercialRelances ----

std::optional<ReglagesCommercialRelances> ReglagesCommercialRelances::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ReglagesCommercialRelances r;
    r.lienRdv = l.decoderTexteSouple("lienRdv");
    r.activationAuto = l.decoderBooleenSouple("activationAuto", false);
    const QString signature = l.decoderTexteSouple("signature").trimmed();
    if (!signature.isEmpty())
        r.signature = premiersGraphemes(signature, signatureMax);
    return r;
}

void ReglagesCommercialRelances::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("lienRdv", lienRdv);
    e.champ("activationAuto", activationAuto);
    e.champ("signature", signature);
    e.finObjet();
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

std::optional<ReglagesRelances> ReglagesRelances::depuisJSON(const NoeudJSON &v)
{
    if (!v.IsObject())
        return std::nullopt;
    LecteurJSON l(v);
    ReglagesRelances r;

    const NoeudJSON *rythme = l.trouver("rythme");
    r.rythme = normaliserRythme(rythme ? lireListeEntiersStricte(*rythme).value_or(QList<qint64>())
                                       : QList<qint64>());
    if (r.rythme.isEmpty())
        r.rythme = rythmeParDefaut();

    const auto parType = lireDictionnaireStrict<QList<qint64>>(l, "parType", lireListeEntiersStricte);
    if (parType) {
        for (auto it = parType->cbegin(); it != parType->cend(); ++it) {
            QList<int> jours = normaliserRythme(it.value());
            if (!jours.isEmpty())
                r.parType.insert(it.key(), std::move(jours));
        }
    }

    r.nouveautes = l.decoderListeSouple<NouveauteOffre>("nouveautes");
    r.nouveautes.removeIf([](const NouveauteOffre &n) { return n.texte.isEmpty(); });

    r.ressources = l.decoderListeSouple<RessourceRelance>("ressources");
    r.ressources.removeIf([](const RessourceRelance &res) {
        return res.titre.isEmpty() || (res.lien.isEmpty() && !res.fichier);
    });

    r.commerciaux = lireDictionnaireStrict<ReglagesCommercialRelances>(
                        l, "commerciaux", &ReglagesCommercialRelances::depuisJSON)
                        .value_or(QMap<QString, ReglagesCommercialRelances>());

    QList<ModeleMessage> modeles = l.decoderListeSouple<ModeleMessage>("modeles");
    modeles.removeIf([](const ModeleMessage &m) { return m.message.isEmpty(); });
    if (modeles.size() > modelesMax)
        modeles.resize(modelesMax);
    if (!modeles.isEmpty())
        r.modeles = std::move(modeles);

    const NoeudJSON *retirees = l.trouver("ressourcesRetirees");
    QStringList ids = retirees ? lireListeChainesStricte(*retirees).value_or(QStringList()) : QStringList();
    ids.removeIf([](const QString &id) { return id.isEmpty(); });
    // The most recent removals are the last ones: keep those.
    if (ids.size() > ressourcesRetireesMax)
        ids = ids.mid(ids.size() - ressourcesRetireesMax);
    if (!ids.isEmpty())
        r.ressourcesRetirees = std::move(ids);

    const auto vide = QMap<QString, QString>();
    const NoeudJSON *canaux = l.trouver("canauxJours");
    r.canauxJours = filtrerJours(canaux ? dictionnaireTextes(*canaux).value_or(vide) : vide,
                                 [](const QString &canal) {
                                     return canal == QLatin1String("whatsapp")
                                         || canal == QLatin1String("email")
                                         || canal == QLatin1String("copier");
                                 });

    const NoeudJSON *jours = l.trouver("ressourcesJours");
    r.ressourcesJours = filtrerJours(jours ? dictionnaireTextes(*jours).value_or(vide) : vide,
                                     estChoixRessource);

    const auto parTypeJours =
        lireDictionnaireStrict<QMap<QString, QString>>(l, "ressourcesParType", dictionnaireTextes);
    if (parTypeJours) {
        QMap<QString, QMap<QString, QString>> resultat;
        for (auto it = parTypeJours->cbegin(); it != parTypeJours->cend(); ++it) {
            if (auto filtre = filtrerJours(it.value(), estChoixRessource))
                resultat.insert(it.key(), std::move(*filtre));
        }
        if (!resultat.isEmpty())
            r.ressourcesParType = std::move(resultat);
    }
    return r;
}

void ReglagesRelances::versJSON(EcrivainJSON &e) const
{
    e.debutObjet();
    e.champ("rythme", rythme);
    e.champ("parType", parType);
    e.champ("nouveautes", nouveautes);
    e.champ("ressources", ressources);
    e.champ("commerciaux", commerciaux);
    e.champ("modeles", modeles);
    e.champ("ressourcesRetirees", ressourcesRetirees);
    e.champ("canauxJours", canauxJours);
    e.champ("ressourcesJours", ressourcesJours);
    e.champ("ressourcesParType", ressourcesParType);
    e.finObjet();
}
