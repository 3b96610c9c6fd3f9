// Writes the seeds of the fuzz targets into the folder given: the demo state
// of the rules script whole, cut short and damaged; its backup form; answers
// of a model around its records; each kind of record. The fuzzers start from
// these rather than from nothing, so they reach deep into the readers at once.

#include "engine/Moteur.h"
#include "ground/DocumentJSON.h"
#include "ground/JSONValeur.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

QString g_racine;

void ecrire(const QString &cible, const QString &nom, const QByteArray &octets)
{
    QDir().mkpath(g_racine + QLatin1Char('/') + cible);
    QFile f(g_racine + QLatin1Char('/') + cible + QLatin1Char('/') + nom);
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size()) {
        std::fprintf(stderr, "graine non écrite : %s\n", qPrintable(f.fileName()));
        std::exit(1);
    }
}

QByteArray imbrication(int niveaux)
{
    return "{\"appels\":[{\"id\":\"ap_1\",\"statut\":\"analyse\",\"analyse\":{\"meta\":" + QByteArray(niveaux, '[')
        + QByteArray(niveaux, ']') + "}}]}";
}

// Damaged forms of a good document, as found after crashes and bad copies.
void abimes(const QString &cible, const QByteArray &bon)
{
    ecrire(cible, QStringLiteral("coupe-moitie.json"), bon.left(bon.size() / 2));
    ecrire(cible, QStringLiteral("coupe-fin.json"), bon.left(bon.size() - 3));
    QByteArray nul = bon;
    nul.insert(nul.size() / 3, '\0');
    ecrire(cible, QStringLiteral("nul.json"), nul);
    ecrire(cible, QStringLiteral("nul-final.json"), "{\"contacts\":[{\"id\":\"a\"}]}" + QByteArray(1, '\0') + "reste");
    ecrire(cible, QStringLiteral("imbrique.json"), imbrication(600));
    ecrire(cible, QStringLiteral("hors-limites.json"),
           "{\"contacts\":[{\"id\":\"a\",\"nom\":\"\\ud800 x\",\"probabilite\":1e400,\"score\":-1e999}]}");
    ecrire(cible, QStringLiteral("vide.json"), "{}");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage : graines_fuzz <dossier>\n");
        return 2;
    }
    g_racine = QString::fromLocal8Bit(argv[1]);
    Moteur &moteur = Moteur::partage();
    const QByteArray demo = moteur.estCharge() ? moteur.appelerTexte(QStringLiteral("etatDemo")).toUtf8() : QByteArray();
    const std::optional<JSONValeur> etat = JSONValeur::depuisDonnees(demo);
    if (!etat || etat->genre() != JSONValeur::Genre::Objet) {
        std::fprintf(stderr, "le moteur de règles ne donne pas d'état de démonstration\n");
        return 1;
    }

    ecrire(QStringLiteral("etat"), QStringLiteral("demo.json"), demo);
    abimes(QStringLiteral("etat"), demo);

    const QByteArray sauvegarde = reformaterJSON(demo, true).value_or(QByteArray());
    ecrire(QStringLiteral("sauvegarde"), QStringLiteral("demo.json"), sauvegarde);
    abimes(QStringLiteral("sauvegarde"), sauvegarde);
    ecrire(QStringLiteral("sauvegarde"), QStringLiteral("pas-une-sauvegarde.json"), "{\"bonjour\":1}");

    // Each kind of record, from the demo when it has one; the first byte
    // picks the reader (see fuzz_enregistrements.cpp).
    const char *listes[] = {"contacts", "appels", nullptr, "entreprise", "interactions",
                            "offres", "profilsClients", nullptr, nullptr, nullptr};
    for (int genre = 0; genre < 10; ++genre) {
        QByteArray record = "{}";
        if (listes[genre]) {
            const std::optional<JSONValeur> v = etat->valeur(QString::fromLatin1(listes[genre]));
            const std::optional<JSONValeur> premier = v && v->element(0) ? v->element(0) : v;
            if (premier && premier->genre() == JSONValeur::Genre::Objet)
                record = premier->donneesJSON();
        }
        if (genre == 2) {
            const std::optional<JSONValeur> appels = etat->valeur(QStringLiteral("appels"));
            for (qsizetype i = 0; appels && appels->element(i); ++i) {
                if (const std::optional<JSONValeur> a = appels->element(i)->valeur(QStringLiteral("analyse"))) {
                    record = a->donneesJSON();
                    break;
                }
            }
        }
        ecrire(QStringLiteral("enregistrements"), QStringLiteral("genre-%1.json").arg(genre), char(genre) + record);
        ecrire(QStringLiteral("enregistrements"), QStringLiteral("genre-%1-coupe.json").arg(genre),
               char(genre) + record.left(record.size() / 2));
    }

    // Answers of a model: fenced, with words around, cut off mid-way.
    const std::optional<JSONValeur> contacts = etat->valeur(QStringLiteral("contacts"));
    const QByteArray objet = contacts && contacts->element(0) ? contacts->element(0)->donneesJSON() : "{\"a\":1}";
    ecrire(QStringLiteral("reponsemodele"), QStringLiteral("cloture.txt"), "```json\n" + objet + "\n```");
    ecrire(QStringLiteral("reponsemodele"), QStringLiteral("phrases.txt"), "Voici le résultat : " + objet + " Bonne journée.");
    ecrire(QStringLiteral("reponsemodele"), QStringLiteral("coupe.txt"), "```json\n" + objet.left(objet.size() * 2 / 3));
    ecrire(QStringLiteral("reponsemodele"), QStringLiteral("echappement.txt"), "{\"texte\":\"a\\\"b\\u00e9\\");
    ecrire(QStringLiteral("reponsemodele"), QStringLiteral("imbrique.txt"), imbrication(600));
    return 0;
}
