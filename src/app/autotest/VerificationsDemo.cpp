// Checks 18 to 24 of the self-test: the canned answers of demo mode decode
// into the records the application reads for each task, main field filled.

#include "app/autotest/AutoTestMoteur.h"

#include "engine/OperationsAppel.h"
#include "model/Brief.h"
#include "ground/DocumentJSON.h"
#include "ground/Graphemes.h"
#include "model/ProfilDepuisTexte.h"
#include "model/ResultatsAide.h"

namespace {

// A record read from a script answer, or a decoding error naming the task.
template<typename T>
T lire(const JSONValeur &valeur, const QString &tache)
{
    std::optional<T> lu = lireJSON<T>(valeur.donneesJSON());
    if (!lu) {
        throw ErreurMoteur::decodage(QStringLiteral("Moteur.reponseDemo : la réponse de « %1 » n'a pas la forme attendue.")
                                         .arg(tache));
    }
    return std::move(*lu);
}

// Whether the canned answer of a live task has its main field.
bool champPrincipal(const QString &tache, const JSONValeur &r)
{
    const QByteArray json = r.donneesJSON();
    if (tache == QLatin1String("objection")) {
        const std::optional<ResultatObjection> x = lireJSON<ResultatObjection>(json);
        return x && !x->aDire.isEmpty();
    }
    if (tache == QLatin1String("questions")) {
        const std::optional<ResultatQuestions> x = lireJSON<ResultatQuestions>(json);
        return x && !x->questions.isEmpty();
    }
    if (tache == QLatin1String("recap")) {
        const std::optional<ResultatRecap> x = lireJSON<ResultatRecap>(json);
        return x && !x->points.isEmpty();
    }
    if (tache == QLatin1String("libre")) {
        const std::optional<ResultatLibre> x = lireJSON<ResultatLibre>(json);
        return x && !x->reponse.isEmpty();
    }
    const std::optional<Brief> x = lireJSON<Brief>(json);
    return x && !x->pointsCles.isEmpty();
}

QString messageTache(const QString &tache)
{
    if (tache == QLatin1String("objection"))
        return QStringLiteral("aDire vide");
    if (tache == QLatin1String("questions"))
        return QStringLiteral("aucune question");
    if (tache == QLatin1String("recap"))
        return QStringLiteral("aucun point");
    if (tache == QLatin1String("libre"))
        return QStringLiteral("réponse vide");
    return QStringLiteral("brief vide");
}

} // namespace

void enregistrerVerificationsDemo(RegistreAutoTest &registre)
{
    const QStringList taches{QStringLiteral("objection"), QStringLiteral("questions"), QStringLiteral("recap"),
                             QStringLiteral("libre"), QStringLiteral("brief")};
    int numero = 18;
    for (const QString &tache : taches) {
        registre.ajouter(numero++, QStringLiteral("reponseDemo ") + tache, [tache](ValeursAutoTest &v) {
            const JSONValeur r = moteur::reponseTache(v.moteur, tache, v.payload);
            exiger(champPrincipal(tache, r), messageTache(tache));
            return premiersGraphemes(QString::fromUtf8(r.donneesJSON()), 110);
        });
    }

    registre.ajouter(23, QStringLiteral("reponseDemo profil_depuis_texte"), [](ValeursAutoTest &v) {
        const JSONValeur r = moteur::reponseTache(
            v.moteur, QStringLiteral("profil_depuis_texte"),
            JSONValeur::objet({{QStringLiteral("texte"), QStringLiteral("Nous vendons un logiciel de paie aux PME.")}}));
        const ProfilDepuisTexte p = lire<ProfilDepuisTexte>(r, QStringLiteral("profil_depuis_texte"));
        return QStringLiteral("entreprise « %1 », profil « %2 »").arg(p.entreprise.nom, p.profilClient.nom);
    });

    registre.ajouter(24, QStringLiteral("reponseDemo reponses_objections"), [](ValeursAutoTest &v) {
        const JSONValeur r = moteur::reponseTache(v.moteur, QStringLiteral("reponses_objections"),
                                                  JSONValeur(JSONValeur::Objet{}));
        const ReponsesObjections o = lire<ReponsesObjections>(r, QStringLiteral("reponses_objections"));
        exiger(!o.objections.isEmpty(), QStringLiteral("aucune objection"));
        return QStringLiteral("%1 réponses").arg(o.objections.size());
    });
}
