#pragma once

// Loads a QML component offscreen and collects every QML warning raised while
// it lives (of its own engine or of any other, such as the application's), so
// a view test can fail on the first one.

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <memory>

namespace kvtest {

class ChargeurQml
{
public:
    ChargeurQml();
    ~ChargeurQml();

    QQmlEngine &moteur() { return m_moteur; }

    /// Creates the component at `url` with the given initial properties; the
    /// object is owned by the loader. Returns nullptr when creation fails.
    QObject *charger(const QUrl &url, const QVariantMap &proprietes = {});
    /// Same, from QML source text (for small wrappers around a view).
    QObject *chargerTexte(const QByteArray &source, const QVariantMap &proprietes = {});

    /// Every warning met so far: the engine's, and messages logged by QML code.
    QStringList avertissements() const { return m_avertissements; }

private:
    QObject *creer(class QQmlComponent &composant, const QVariantMap &proprietes);

    QQmlEngine m_moteur;
    QStringList m_avertissements;
    std::vector<std::unique_ptr<QObject>> m_objets;
};

} // namespace kvtest
