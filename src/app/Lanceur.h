#pragma once

// Everything the program does between its QApplication and its event loop:
// the steps before the launch finishes (fonts, the rules self-test run), the
// single instance, the shared objects, the main window, and the start-up
// sequence once the window has shown its first frame and the state file has
// been read on a worker thread, so that nothing heavy runs on the main thread
// before the user sees the window. The program and the start-up measurement
// both run it.

#include "app/Partages.h"

#include <QObject>
#include <QQmlApplicationEngine>

#include <functional>
#include <memory>
#include <optional>

class InstanceUnique;
class QQuickWindow;

class Lanceur : public QObject
{
    Q_OBJECT

public:
    static inline const QString adresseFenetre = QStringLiteral("qrc:/qt/qml/Korvalis/App/qml/Main.qml");

    struct Options
    {
        /// Runs on the shared objects before the window is built (a test
        /// installs its own store).
        std::function<void(Partages &)> preparerPartages;
        /// One running instance per user; tests run side by side.
        bool instanceUnique = true;
        /// The state file to open in place of the active workspace's.
        QString fichierEtat;
    };

    Lanceur();
    explicit Lanceur(Options options, QObject *parent = nullptr);
    ~Lanceur() override;

    /// Sets everything up; an exit status when the process must end now (the
    /// self-test run, another instance running, a window that cannot load).
    std::optional<int> preparer();

    Partages &partages() { return *m_partages; }
    QQmlApplicationEngine &qml() { return *m_qml; }

signals:
    /// The main window has shown its first frame.
    void premiereImage();
    /// The start-up sequence has run.
    void demarre();

private:
    void ouvrirFenetre();
    void suivreFenetre(QQuickWindow *fenetre);
    /// Runs the start-up sequence once the window has shown its first frame
    /// (or shows none) and the state has been read.
    void demarrerSiPret();
    void demarrer();

    Options m_options;
    std::unique_ptr<InstanceUnique> m_instance;
    // The engine goes before the shared objects its singletons hand out.
    std::unique_ptr<Partages> m_partages;
    std::unique_ptr<QQmlApplicationEngine> m_qml;
    QList<QUrl> m_urlsLancement;
    bool m_fenetrePrete = false;
    bool m_etatLu = false;
    bool m_demarre = false;
};
