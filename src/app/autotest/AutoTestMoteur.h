#pragma once

// The rules-engine self-test, run at launch when KV_TEST_MOTEUR is "1": it
// loads the rules script through the shared `Moteur`, runs the registered
// checks in their fixed order on the script's demo data, prints one line per
// check and a summary, and says whether every check passed.
//
// Checks come in groups, one source file per group named "Verifications*.cpp"
// in this folder. Each file defines `void enregistrer<FileName>(RegistreAutoTest &)`
// and adds its checks there under their number; the build lists every such
// file and calls each function, so a new group needs no edit elsewhere. The
// runner sorts the checks by number and runs those that are registered.

#include "engine/Moteur.h"
#include "model/Analyse.h"
#include "model/Appel.h"
#include "model/ElementsAppel.h"
#include "model/Etat.h"
#include "ground/JSONValeur.h"
#include "model/ScenarioDemo.h"

#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>

/// The values the runner builds once and hands to the checks, for one run.
struct ValeursAutoTest
{
    explicit ValeursAutoTest(Moteur &m) : moteur(m) {}

    Moteur &moteur;
    Etat etat = Etat::initial();      ///< the demo state, once check 2 read it
    ScenarioDemo scenario;            ///< the demo call scenario, once check 4 read it
    JSONValeur contexte;              ///< the call context of check 6
    QList<Segment> segments;          ///< the demo transcript, built after check 7
    qint64 dureeMs = 0;
    QString phraseProspect;
    JSONValeur payload;               ///< the live payload of check 8
    Appel appelDemo;                  ///< the last call of the demo state, taken after check 24
    Metriques metriquesDemo;          ///< the metrics of check 25
    Analyse analyse = Analyse::vide(); ///< the finalised analysis of check 26
};

/// One check: its number in the run order, its label and its body, which
/// returns the success detail or throws.
struct VerificationAutoTest
{
    int numero = 0;
    QString libelle;
    std::function<QString(ValeursAutoTest &)> corps;
};

/// Where the groups of checks add theirs.
class RegistreAutoTest
{
public:
    void ajouter(int numero, const QString &libelle, std::function<QString(ValeursAutoTest &)> corps);
    /// Every registered check, ordered by number (registration order for equal numbers).
    QList<VerificationAutoTest> verifications() const;

    /// The registry holding every group of the program.
    static RegistreAutoTest complet();

private:
    QList<VerificationAutoTest> m_verifications;
};

/// The condition of a check body: throws `ErreurMoteur::decodage(message)`
/// when the condition does not hold.
void exiger(bool condition, const QString &message);

/// The description printed for an error a check body threw.
QString descriptionErreur(const std::exception_ptr &erreur);

/// Runs one check through the harness: counts it, prints "✓ label · detail"
/// or "✗ label · description" and notes a failure. Never throws.
void verifierAutoTest(const QString &libelle, int &total, QStringList &echecs,
                      const std::function<QString()> &corps, std::FILE *sortie = stdout);

/// The demo transcript of the runner: the first 12 turns, timed from their
/// word counts and pauses.
struct TranscriptDemo
{
    QList<Segment> segments;
    qint64 dureeMs = 0;
    QString phraseProspect;
};
TranscriptDemo construireTranscriptDemo(const ScenarioDemo &scenario);

/// A list of texts as the failure messages quote it: ["a", "b"].
QString listeCitee(const QStringList &textes);
/// The keys of an object sorted by code point, joined by `separateur`;
/// empty when the value is no object.
QString clesTriees(const JSONValeur &valeur, const QString &separateur);

/// The lost paths of check 3: every path of `brut` whose non-null value does
/// not come back in `relu`, appended to `perdus`.
void comparerJSON(const JSONValeur &brut, const JSONValeur &relu, const QString &chemin, QStringList &perdus);

/// The whole self-test on `moteur` with the checks of `registre`; true when
/// no check failed.
bool lancerAutoTestMoteur(Moteur &moteur, const RegistreAutoTest &registre, std::FILE *sortie = stdout);
/// The self-test of the program, on the shared engine and every group.
bool lancerAutoTestMoteur();

/// For the tests of the program itself: with KV_TEST_MOTEUR "1", the variable
/// KV_TEST_MOTEUR_SCRIPT set to "absent" starts the self-test without the
/// rules script and "casse" with a script that fails as it loads. Only those
/// two fixed cases exist: no other code can be loaded this way.
std::optional<SourceScript> sourceScriptAutoTest(const QProcessEnvironment &environnement);
