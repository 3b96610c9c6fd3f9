#pragma once

// Reports of failed services (an analysis, the AI relay, a transcription cut,
// a sync pass...) and other rows that must reach a backend table some day.
// Reports are throttled; every row waits in a queue on disk
// ("cloud/file-qualite.json" of the active workspace) and is sent when a
// session exists. A row remembers the account it was queued under and is
// only ever sent under that account's session. A row stays queued when the
// backend could not take it now (no network, no session, 408, 429, 5xx) and
// is dropped when the backend refuses it for good.

#include "cloud/ClientSupabase.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

class Qualite : public QObject
{
    Q_OBJECT

public:
    struct Envoi
    {
        QString table;
        JSONValeur ligne;
        std::optional<QString> surConflit;
        /// The account signed in when the row was queued; none when nobody was.
        std::optional<QString> compte;

        JSONValeur versJSON() const;
        static std::optional<Envoi> depuisJSON(const JSONValeur &v);
        bool operator==(const Envoi &) const = default;
    };

    struct Voisins
    {
        /// The account's backend client, when there is one.
        std::function<ClientSupabase *()> client;
        /// The folder "cloud" of the active workspace.
        std::function<QString()> dossier;
        std::function<QDateTime()> horloge;
    };

    explicit Qualite(Voisins voisins, QObject *parent = nullptr);

    static constexpr int maxFile = 200;
    static inline const QString nomFichier = QStringLiteral("file-qualite.json");

    /// Queues a report; false when it was dropped (signed out or throttled).
    bool signaler(const QString &type, const QString &message, const JSONValeur::Objet &details = {});
    /// Queues any row, saves the queue and starts a flush.
    void mettreEnFile(const Envoi &envoi);
    /// Sends the rows of the signed-in account, oldest first.
    void viderFile();
    bool peutEnvoyer() const;

    const QList<Envoi> &file();
    bool enCours() const { return m_enCours; }

Q_SIGNALS:
    /// A flush ended (the queue as it is now is saved).
    void fileVidee();

private:
    void charger();
    void sauvegarder();
    void envoyerSuivant();
    QString chemin() const;

    Voisins m_voisins;
    QHash<QString, QDateTime> m_derniers;
    QList<QDateTime> m_envois;
    QList<Envoi> m_file;
    bool m_charge = false;
    bool m_enCours = false;
};
