#pragma once

// The page the main window shows and the pages shown before it. Pages change
// through `aller` and go back through `revenir`; the root view also assigns
// the page and the history directly (after onboarding). QML reads the
// normalised page through the properties below and redraws on `ecranChange`.

#include "app/navigation/Ecran.h"

#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

class QJSEngine;
class QQmlEngine;

class Navigation : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Key of the page view: the host replaces its view when it changes.
    Q_PROPERTY(QString cleHote READ cleHote NOTIFY ecranChange)
    /// Case of the normalised page ("ficheContact").
    Q_PROPERTY(QString page READ page NOTIFY ecranChange)
    Q_PROPERTY(QString titrePage READ titrePage NOTIFY ecranChange)
    /// The QML view that shows the normalised page.
    Q_PROPERTY(QUrl vuePage READ vuePage NOTIFY ecranChange)
    /// The tab (and sub-tab) of the normalised page, empty for none.
    Q_PROPERTY(QString onglet READ onglet NOTIFY ecranChange)
    Q_PROPERTY(QString sousOnglet READ sousOnglet NOTIFY ecranChange)
    /// The call or contact the page is about, empty for none.
    Q_PROPERTY(QString identifiant READ identifiant NOTIFY ecranChange)
    Q_PROPERTY(bool peutRevenir READ peutRevenir NOTIFY historiqueChange)

public:
    /// The shared instance, for QML.
    static Navigation *create(QQmlEngine *, QJSEngine *);

    static constexpr int tailleHistorique = 50;

    /// No default parent: the QML engine must take the shared instance from
    /// `create`, never build its own.
    explicit Navigation(QObject *parent);

    const Ecran &ecran() const { return m_ecran; }
    const QList<Ecran> &historique() const { return m_historique; }

    /// Shows `page` and pushes the page shown, unless it is already shown.
    /// `analyse` restarts a waiting analysis first and shows the call's sheet.
    void aller(const Ecran &page);
    /// Shows the last page of the history, or Today when it is empty.
    Q_INVOKABLE void revenir();
    /// Direct assignments: no equality test, no cap.
    void definirEcran(const Ecran &page);
    void definirHistorique(const QList<Ecran> &historique);

    /// Restarts the analysis of a call still waiting for it (the analyses
    /// tracker installs it); nothing happens without it.
    void definirRelanceAnalyse(std::function<void(const QString &appelId)> relancer);

    QString cleHote() const { return m_ecran.cleHote(); }
    QString page() const { return Ecran::nomCas(m_ecran.normaliser().cas()); }
    QString titrePage() const { return titre(m_ecran); }
    QUrl vuePage() const;
    QString onglet() const { return m_ecran.normaliser().onglet(); }
    QString sousOnglet() const { return m_ecran.normaliser().sous(); }
    QString identifiant() const;
    bool peutRevenir() const { return !m_historique.isEmpty(); }

    /// The French name of the page that shows `ecran`.
    static QString titre(const Ecran &ecran);

signals:
    void ecranChange();
    void historiqueChange();

private:
    Ecran m_ecran = Ecran::aujourdhui();
    QList<Ecran> m_historique;
    std::function<void(const QString &)> m_relancerAnalyse;
};

/// The search command: shows the Pipeline page and says, through `informer`
/// (an information toast), that the command palette is not there yet.
void ouvrirRecherche(Navigation &navigation, const std::function<void(const QString &)> &informer);
