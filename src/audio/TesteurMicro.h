#pragma once

// The microphone test of the settings: opens the default input, shows its
// level and tells whether it hears a voice, hears almost nothing, or receives
// no sound at all. The timing logic runs on 50 ms ticks counted, not on the
// wall clock, so it is the same whatever the machine's load.

#include "audio/SourceAudio.h"

#include <QMutex>
#include <QObject>
#include <QString>

#include <memory>
#include <variant>

class QTimer;

/// The loudest block measured since the last reading (audio thread -> main).
class MesureMicro
{
public:
    void enregistrer(const float *echantillons, qint64 n);
    /// The maximum RMS and whether any block arrived; then resets both.
    std::pair<float, bool> relever();

private:
    QMutex m_verrou;
    float m_maximum = 0;
    bool m_recu = false;
};

enum class ErreurTestMicro { AucunMicro, Occupe, Autre };

/// Where the test's sound comes from.
class SourceTestMicro
{
public:
    virtual ~SourceTestMicro() = default;
    /// Opens the input and feeds `mesure`; returns the device's name or the error.
    virtual std::variant<QString, ErreurTestMicro> demarrer(MesureMicro &mesure) = 0;
    virtual void arreter() = 0;
};

/// The default input through the sound server.
class SourceMicroPulse final : public SourceTestMicro
{
public:
    explicit SourceMicroPulse(QString serveur = {}) : m_serveur(std::move(serveur)) {}
    ~SourceMicroPulse() override;
    std::variant<QString, ErreurTestMicro> demarrer(MesureMicro &mesure) override;
    void arreter() override;

private:
    QString m_serveur;
    std::unique_ptr<SourceAudio> m_source;
};

class TesteurMicro : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Etat etat READ etat NOTIFY changement)
    Q_PROPERTY(float niveau READ niveau NOTIFY changement)
    Q_PROPERTY(QString nomMicro READ nomMicro NOTIFY changement)
    Q_PROPERTY(QString texte READ texte NOTIFY changement)
    Q_PROPERTY(Ton ton READ ton NOTIFY changement)
    Q_PROPERTY(bool ouvert READ ouvert NOTIFY changement)
public:
    enum class Etat { Inactif, Demande, Ecoute, Entendu, Silence, Muet, Refuse, AucunMicro, Occupe, Erreur, Arrete };
    Q_ENUM(Etat)
    enum class Ton { Neutre, EnCours, Ok, Erreur, Info };
    Q_ENUM(Ton)

    explicit TesteurMicro(std::unique_ptr<SourceTestMicro> source, bool automatique = true, QObject *parent = nullptr);
    ~TesteurMicro() override;

    Q_INVOKABLE void demarrer();
    Q_INVOKABLE void arreter(bool parUtilisateur);
    /// One tick of `dt` seconds (the timer's is 0.05).
    void avancer(double dt);
    MesureMicro &mesure() { return m_mesure; }

    Etat etat() const { return m_etat; }
    float niveau() const { return m_niveau; }
    QString nomMicro() const { return m_nomMicro; }
    bool ouvert() const { return m_ouvert; }
    QString texte() const;
    Ton ton() const;

Q_SIGNALS:
    void changement();

private:
    std::unique_ptr<SourceTestMicro> m_source;
    MesureMicro m_mesure;
    bool m_automatique;
    QTimer *m_minuteur = nullptr;
    Etat m_etat = Etat::Inactif;
    float m_niveau = 0;
    QString m_nomMicro;
    double m_duree = 0, m_voix = 0, m_sansTampon = 0;
    qint64 m_jeton = 0;
    bool m_ouvert = false;
};
