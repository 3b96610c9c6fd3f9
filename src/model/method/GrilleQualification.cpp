#include "model/method/GrilleQualification.h"

#include "ground/ChampsJSON.h"

#include "model/method/EcritureMethode.h"
#include "model/method/TexteMethode.h"
#include "ground/EcrivainJSON.h"

#include <QHashFunctions>

using namespace texteMethode;
using ecritureMethode::champNonVide;

namespace {

bool estChampContact(const QString &c)
{
    return c == QLatin1String("budget") || c == QLatin1String("decideur") || c == QLatin1String("echeance")
        || c == QLatin1String("douleur");
}

bool estFormat(const QString &f)
{
    return f == QLatin1String("texte") || f == QLatin1String("ouinon") || f == QLatin1String("montant")
        || f == QLatin1String("date");
}

} // namespace

// ---- ItemQualification ----

namespace {
constexpr std::array champsItemQualification{
    champ<&ItemQualification::id>("id"),
    champ<&ItemQualification::nom>("nom"),
    champSiNonVide<&ItemQualification::sigle>("sigle"),
    champ<&ItemQualification::pourquoi>("pourquoi"),
    champ<&ItemQualification::questions>("questions",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.questions = l.decoderListeTextes(cle);
            r.questions.removeAll(QString());
        }),
    champSiNonVide<&ItemQualification::champ>("champ"),
    champSiNonVide<&ItemQualification::profil>("profil"),
    champSiNonVide<&ItemQualification::appel>("appel"),
    champSiNonVide<&ItemQualification::format>("format"),
};
} // namespace

std::optional<ItemQualification> ItemQualification::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsItemQualification);
}

void ItemQualification::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsItemQualification);
}

std::optional<ItemQualification> ItemQualification::nettoye(qsizetype index, QSet<QString> &idsVus) const
{
    ItemQualification i = *this;
    i.nom = premiersCaracteres(rogne(nom), 80);
    if (i.nom.isEmpty())
        return std::nullopt;
    i.pourquoi = premiersCaracteres(rogne(pourquoi), 300);
    i.questions.clear();
    for (const QString &q : questions) {
        QString propre = premiersCaracteres(rogne(q), 300);
        if (!propre.isEmpty() && i.questions.size() < 3)
            i.questions.append(std::move(propre));
    }
    if (!estChampContact(champ))
        i.champ.clear();
    i.appel = nombreCaracteres(appel) > 40 ? QString() : rogne(appel);
    if (!estFormat(format))
        i.format.clear();

    QString ident = identifiantDepuisTexte(id);
    if (ident.isEmpty())
        ident = identifiantDepuisTexte(i.nom);
    if (ident.isEmpty())
        ident = QStringLiteral("item_%1").arg(index + 1);
    while (idsVus.contains(ident))
        ident += QStringLiteral("_%1").arg(index + 1);
    idsVus.insert(ident);
    i.id = ident;
    return i;
}

QString ItemQualification::libelleFormat(const QString &format)
{
    if (format == QLatin1String("ouinon"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Oui / non"));
    if (format == QLatin1String("montant"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Montant"));
    if (format == QLatin1String("date"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Date"));
    return localise(QT_TRANSLATE_NOOP("Korvalis", "Texte"));
}

size_t qHash(const ItemQualification &i, size_t seed)
{
    return qHashMulti(seed, i.id, i.nom, i.sigle, i.pourquoi, i.questions, i.champ, i.profil, i.appel, i.format);
}

// ---- GrilleQualification ----

namespace {
constexpr std::array champsGrilleQualification{
    champ<&GrilleQualification::methode>("methode"),
    champ<&GrilleQualification::nom>("nom"),
    champ<&GrilleQualification::genre>("genre"),
    champ<&GrilleQualification::items>("items",
        [](auto &r, const LecteurJSON &l, std::string_view cle) {
            r.items = l.decoderListeSouple<ItemQualification>(cle);
            r.items.removeIf([](const ItemQualification &i) { return i.nom.isEmpty(); });
        }),
};
} // namespace

std::optional<GrilleQualification> GrilleQualification::depuisJSON(const NoeudJSON &v)
{
    return lireEnregistrement(v, champsGrilleQualification);
}

void GrilleQualification::versJSON(EcrivainJSON &e) const
{
    ecrireEnregistrement(*this, e, champsGrilleQualification);
}

size_t qHash(const GrilleQualification &g, size_t seed)
{
    size_t h = qHashMulti(seed, g.methode, g.nom, g.genre);
    for (const ItemQualification &i : g.items)
        h = qHash(i, h);
    return h;
}

GrilleQualification GrilleQualification::normalisee() const
{
    GrilleQualification g;
    g.methode = methode;
    g.nom = rogne(nom);
    if (g.nom.isEmpty())
        g.nom = localise(QT_TRANSLATE_NOOP("Korvalis", "Ma grille"));
    const bool genreConnu = genre == QLatin1String("faits") || genre == QLatin1String("familles")
        || genre == QLatin1String("signaux");
    g.genre = genreConnu ? genre : QStringLiteral("faits");
    QSet<QString> idsVus;
    for (qsizetype i = 0; i < items.size(); ++i) {
        std::optional<ItemQualification> propre = items.at(i).nettoye(i, idsVus);
        if (propre && g.items.size() < 12)
            g.items.append(std::move(*propre));
    }
    return g;
}

std::optional<QString> GrilleQualification::valider() const
{
    if (items.isEmpty())
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Ajoutez au moins un item à la grille."));
    if (items.size() > 12)
        return localise(QT_TRANSLATE_NOOP("Korvalis", "12 items au plus dans la grille."));
    QSet<QString> idsVus;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const ItemQualification &item = items.at(i);
        const QString nom = rogne(item.nom);
        if (nom.isEmpty())
            return localise(QT_TRANSLATE_NOOP("Korvalis", "L'item %1 n'a pas de nom.")).arg(i + 1);
        if (nombreCaracteres(nom) > 80)
            return localise(QT_TRANSLATE_NOOP("Korvalis", "Nom de l'item %1 trop long : 80 caractères au plus.")).arg(i + 1);
        if (nombreCaracteres(item.pourquoi) > 300)
            return localise(QT_TRANSLATE_NOOP("Korvalis", "Le pourquoi de l'item %1 dépasse 300 caractères.")).arg(i + 1);
        if (item.questions.size() > 3)
            return localise(QT_TRANSLATE_NOOP("Korvalis", "3 questions au plus par item."));
        if (idsVus.contains(item.id))
            return localise(QT_TRANSLATE_NOOP("Korvalis", "Deux items ont le même identifiant."));
        idsVus.insert(item.id);
    }
    return std::nullopt;
}

const GrilleQualification &GrilleQualification::bantParDefaut()
{
    static const GrilleQualification bant = [] {
        const auto item = [](const char *id, const char *nom, const char *sigle, const char *champ,
                             const char *pourquoi, const char *question) {
            ItemQualification i;
            i.id = QString::fromUtf8(id);
            i.nom = QString::fromUtf8(nom);
            i.sigle = QString::fromUtf8(sigle);
            i.champ = QString::fromUtf8(champ);
            i.pourquoi = QString::fromUtf8(pourquoi);
            i.questions = {QString::fromUtf8(question)};
            return i;
        };
        GrilleQualification g;
        g.methode = QStringLiteral("bant");
        g.nom = QStringLiteral("BANT");
        g.genre = QStringLiteral("faits");
        g.items = {
            item("budget", "Budget", "B", "budget",
                 "Un projet sans budget reste une discussion. Savoir s'il existe, et à quel niveau.",
                 "Quel budget avez-vous prévu pour ce sujet cette année ?"),
            item("decideur", "Décideur", "A", "decideur",
                 "Qui décide et qui signe (Authority). Sans lui, pas de signature.", "Qui signe au final ?"),
            item("besoin", "Besoin", "N", "douleur",
                 "Un besoin réel et prioritaire (Need), dit par le prospect, pas supposé.",
                 "Qu'est-ce qui se passe si rien ne change ?"),
            item("echeance", "Échéance", "T", "echeance",
                 "La date visée et ce qui la fixe (Timeline). Elle donne le rythme du deal.",
                 "Pour quand voulez-vous que ce soit réglé ?"),
        };
        return g;
    }();
    return bant;
}

QList<std::pair<QString, QString>> GrilleQualification::methodes()
{
    return {
        {QStringLiteral("bant"), QStringLiteral("BANT")},
        {QStringLiteral("meddic"), QStringLiteral("MEDDIC")},
        {QStringLiteral("champ"), QStringLiteral("CHAMP")},
        {QStringLiteral("spiced"), QStringLiteral("SPICED")},
        {QStringLiteral("perso"), localise(QT_TRANSLATE_NOOP("Korvalis", "Ma grille"))},
    };
}

QString GrilleQualification::resumeChoix(const QString &choix)
{
    if (choix == QLatin1String("bant"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Budget, décideur, besoin"));
    if (choix == QLatin1String("meddic"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Chiffres, décideur, critères"));
    if (choix == QLatin1String("champ"))
        return localise(QT_TRANSLATE_NOOP("Korvalis", "Défis, autorité, argent"));
    return localise(QT_TRANSLATE_NOOP("Korvalis", "Vos propres infos"));
}
