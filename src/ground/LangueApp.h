#pragma once

// The interface language of the run ("fr" or "en") and its locale, fixed when
// the process starts, and the user's stored choice that takes effect at the
// next launch. French is the fallback: any language that is not English counts
// as French. Plain Core code, so the records can default to the run's language;
// the platform publishes it to QML.

#include <QLocale>
#include <QObject>
#include <QProcessEnvironment>
#include <QStringList>

#include <functional>
#include <optional>

class Preferences;

class LangueApp
{
    Q_GADGET

public:
    /// The user's choice, stored as "auto", "fr" or "en".
    enum class Choix { Auto, Fr, En };
    Q_ENUM(Choix)

    /// Key of the stored choice in the preferences.
    static inline const QString cleChoix = QStringLiteral("KVLangueInterface");

    // Values of the run, computed once at first use (safe from any thread).
    static QString courante();
    static QString code() { return courante(); }
    static QLocale locale();
    static QString nomLocale() { return locale().name(); }
    static Choix choixAuDemarrage();

    /// What the automatic choice gives, from the system's preferred languages,
    /// evaluated at each call.
    static QString langueSysteme();

    static std::optional<Choix> choixDepuisTexte(const QString &texte);
    static QString texteDuChoix(Choix choix);
    /// The stored choice now: anything but "fr" or "en" reads as Auto.
    static Choix choixEnregistre(const Preferences &preferences);
    /// Stores the choice; the running process keeps its language until it is
    /// started again.
    static void appliquerLangue(Choix choix, Preferences &preferences);

    /// Starts a new process once this one has ended, then asks this one to
    /// quit through `demanderFermeture` (QCoreApplication::quit by default).
    static void relancer(const std::function<void()> &demanderFermeture = {});
    /// The shell command that waits until process `pid` has ended, then starts
    /// `executable` (program first, then its arguments).
    static QStringList commandeRelance(const QString &executable, qint64 pid);

    // The computations behind the values of the run, given their inputs.
    /// True in test, capture and automation runs (KV_TEST_*, KV_CAPTURES, KV_PERF).
    static bool estModeOutille(const QProcessEnvironment &environnement);
    /// The language forced by the environment: KV_TEST_ANGLAIS = "1" gives
    /// English, KV_LANGUE gives English when it begins with "en" and French
    /// otherwise, and a tooled run without either is French.
    static std::optional<QString> langueForcee(const QProcessEnvironment &environnement);
    static QString calculerCourante(const QProcessEnvironment &environnement, Choix choix,
                                    const QStringList &languesSysteme);
    /// The first of the preferred languages that is French or English, "fr"
    /// when none is.
    static QString langueDepuisPreferences(const QStringList &langues);
    /// "fr_FR" for French; for English the current locale when it is English
    /// (en_GB stays en_GB), else en_US.
    static QLocale calculerLocale(const QString &courante, const QLocale &localeCourante);

    /// A label looked up by translation key, with its French text when no
    /// translation is loaded.
    static QString texteParCle(const char *cle, const QString &defaut);
};
