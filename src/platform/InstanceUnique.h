#pragma once

// One running Korvalis per user. The first launch listens on a local socket
// of the user's own; a later launch hands it the korvalis2 URLs of its
// command line (none: it only asks for the window) and exits. Browsers open
// these URLs by starting the program, so this is how the URLs reach the
// running instance.

#include <QList>
#include <QObject>
#include <QUrl>

class QLocalServer;

class InstanceUnique : public QObject
{
    Q_OBJECT

public:
    /// `nom`: the socket's name or path (the user's runtime folder by default).
    explicit InstanceUnique(QString nom = nomParDefaut(), QObject *parent = nullptr);
    ~InstanceUnique() override;

    static QString nomParDefaut();
    /// The URLs of the application's scheme among the arguments (the program
    /// path and options are skipped).
    static QList<QUrl> urlsDesArguments(const QStringList &arguments);

    /// True when this process is the instance and now listens; false when a
    /// running instance took `urls` and this process should end.
    bool demarrer(const QList<QUrl> &urls = {});

signals:
    /// URLs handed over by a later launch, in the order given.
    void urlsRecues(const QList<QUrl> &urls);
    /// A later launch without URL: the user wants the window.
    void activationDemandee();

private:
    bool transmettre(const QList<QUrl> &urls);
    void accueillir();

    QString m_nom;
    QLocalServer *m_serveur = nullptr;
};
