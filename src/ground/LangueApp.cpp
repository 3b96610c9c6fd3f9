#include "ground/LangueApp.h"

#include "ground/PreferencesQSettings.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

const QString fr = QStringLiteral("fr");
const QString en = QStringLiteral("en");

QString francaisOuAnglais(const QString &langue)
{
    return langue.toLower().startsWith(en) ? en : fr;
}

} // namespace

QString LangueApp::courante()
{
    static const QString valeur = calculerCourante(QProcessEnvironment::systemEnvironment(),
                                                   choixAuDemarrage(),
                                                   QLocale::system().uiLanguages());
    return valeur;
}

QLocale LangueApp::locale()
{
    static const QLocale valeur = calculerLocale(courante(), QLocale::system());
    return valeur;
}

LangueApp::Choix LangueApp::choixAuDemarrage()
{
    static const Choix valeur = choixEnregistre(PreferencesQSettings());
    return valeur;
}

QString LangueApp::langueSysteme()
{
    return langueDepuisPreferences(QLocale::system().uiLanguages());
}

std::optional<LangueApp::Choix> LangueApp::choixDepuisTexte(const QString &texte)
{
    if (texte == QLatin1String("auto"))
        return Choix::Auto;
    if (texte == fr)
        return Choix::Fr;
    if (texte == en)
        return Choix::En;
    return std::nullopt;
}

QString LangueApp::texteDuChoix(Choix choix)
{
    switch (choix) {
    case Choix::Fr:
        return fr;
    case Choix::En:
        return en;
    case Choix::Auto:
        break;
    }
    return QStringLiteral("auto");
}

LangueApp::Choix LangueApp::choixEnregistre(const Preferences &preferences)
{
    const std::optional<QString> texte = preferences.texte(cleChoix);
    return texte ? choixDepuisTexte(*texte).value_or(Choix::Auto) : Choix::Auto;
}

void LangueApp::appliquerLangue(Choix choix, Preferences &preferences)
{
    preferences.definir(cleChoix, texteDuChoix(choix));
}

QStringList LangueApp::commandeRelance(const QString &executable, qint64 pid)
{
    // The new process must not start while this one still holds the
    // single-instance socket, or it would hand over to the dying one: wait for
    // the end of this process, however long the quit takes.
    return {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
            QStringLiteral("while kill -0 \"$1\" 2>/dev/null; do sleep 0.2; done; exec \"$0\""),
            executable, QString::number(pid)};
}

void LangueApp::relancer(const std::function<void()> &demanderFermeture)
{
    QStringList commande = commandeRelance(QCoreApplication::applicationFilePath(),
                                           QCoreApplication::applicationPid());
    const QString programme = commande.takeFirst();
    QProcess::startDetached(programme, commande); // a failure only means no relaunch
    if (demanderFermeture)
        demanderFermeture();
    else
        QCoreApplication::quit();
}

bool LangueApp::estModeOutille(const QProcessEnvironment &environnement)
{
    const QStringList noms = environnement.keys();
    for (const QString &nom : noms) {
        if (nom.startsWith(QLatin1String("KV_TEST_")) || nom == QLatin1String("KV_CAPTURES")
            || nom == QLatin1String("KV_PERF"))
            return true;
    }
    return false;
}

std::optional<QString> LangueApp::langueForcee(const QProcessEnvironment &environnement)
{
    const bool outille = estModeOutille(environnement);
    if (outille && environnement.value(QStringLiteral("KV_TEST_ANGLAIS")) == QLatin1String("1"))
        return en;
    if (environnement.contains(QStringLiteral("KV_LANGUE")))
        return francaisOuAnglais(environnement.value(QStringLiteral("KV_LANGUE")));
    if (outille)
        return fr;
    return std::nullopt;
}

QString LangueApp::calculerCourante(const QProcessEnvironment &environnement, Choix choix,
                                    const QStringList &languesSysteme)
{
    if (const std::optional<QString> forcee = langueForcee(environnement))
        return *forcee;
    if (choix != Choix::Auto)
        return texteDuChoix(choix);
    return langueDepuisPreferences(languesSysteme);
}

QString LangueApp::langueDepuisPreferences(const QStringList &langues)
{
    for (const QString &langue : langues) {
        const QString l = langue.toLower();
        if (l.startsWith(fr) || l.startsWith(en))
            return francaisOuAnglais(l);
    }
    return fr;
}

QLocale LangueApp::calculerLocale(const QString &courante, const QLocale &localeCourante)
{
    if (courante != en)
        return QLocale(QLocale::French, QLocale::France);
    if (localeCourante.language() == QLocale::English)
        return localeCourante;
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString LangueApp::texteParCle(const char *cle, const QString &defaut)
{
    const QString traduit = qtTrId(cle);
    return traduit == QLatin1String(cle) ? defaut : traduit;
}
