#pragma once

// A private PulseAudio server for the capture tests, started by the test on
// its own socket: a null sink as the computer's output, a second null sink
// behind a remapped source as the microphone, both set as defaults. Sounds
// are played into it with paplay. Without a microphone, the default source is
// the output's monitor, as on a machine with no input device.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace kvtest {

class ServeurPulseLocal
{
public:
    explicit ServeurPulseLocal(bool avecMicro = true);
    ~ServeurPulseLocal();
    /// Starts the server and waits (bounded) until it answers.
    bool demarrer();
    /// Ends the server abruptly, as a crash or a lost session would.
    void tuer();
    /// The address to hand to the client library ("unix:/…").
    QString adresse() const;
    /// Plays a sound file into a sink ("sortie" or "micro_virtuel").
    QProcess *jouer(const QString &fichier, const QString &puits);
    bool disponible() const;
    /// Runs pactl against the server; true when it succeeded.
    bool pactl(const QStringList &arguments);

private:
    bool m_avecMicro;
    QTemporaryDir m_dossier;
    QProcess m_serveur;
    QList<QProcess *> m_lecteurs;
};

} // namespace kvtest
