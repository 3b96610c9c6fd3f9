#pragma once

// The state of one streamed AI answer read as server-sent events in the
// messages-API grammar, whether from the provider, the user's relay or the
// backend's AI function, and the per-task time limits of such a read.

#include "ground/JSONValeur.h"

#include <QByteArrayView>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

struct ErreurFlux
{
    QString type;
    QString message;
    bool operator==(const ErreurFlux &) const = default;
};

struct FluxSSE
{
    QString texte;                      ///< every text fragment, in arrival order
    std::optional<QString> stopReason;  ///< of the last message delta that had one
    QMap<QString, qint64> usage;        ///< token counters by name
    std::optional<ErreurFlux> erreur;   ///< the stream's error event
    bool termine = false;               ///< "message_stop" was read
    int evenements = 0;                 ///< events read, pings excepted
    QString evenement;                  ///< name of the last "event:" line

    /// Reads one line (without its line ending, UTF-8) and returns the text
    /// fragment it added, if any. Malformed lines are ignored.
    std::optional<QString> lireLigne(QByteArrayView ligne);
    std::optional<QString> lireLigne(const QString &ligne) { return lireLigne(QByteArrayView(ligne.toUtf8())); }
    /// Takes the four known token counters of a decoded usage object.
    void fusionnerUsage(const JSONValeur &usage);
};

/// Which stream limit was passed.
enum class DelaiFlux { PremierTexte, SansOctet, SansProgres, Total };
/// The case name reports show ("sansOctet"...).
QString nomDelai(DelaiFlux d);

/// Time limits of one read, in seconds.
struct DelaisFlux
{
    double sansOctet = 45;
    double sansProgres = 120;
    double total = 240;
    std::optional<double> premierTexte;

    /// The limits of a task; `tachesLive` is the engine's list of in-call tasks.
    static DelaisFlux pourTache(const QString &tache, const QStringList &tachesLive);
    /// The watchdog's tick, in milliseconds: a tenth of the shortest silence
    /// limit, kept between 50 and 500.
    qint64 tickMs() const;
    bool operator==(const DelaisFlux &) const = default;
};

/// In-call tasks and "suivi": the short limits and a single retry.
bool estTacheLive(const QString &tache, const QStringList &tachesLive);
/// The built-in in-call tasks, used when the engine's list is missing or empty.
QStringList tachesLiveIntegrees();
