#pragma once

// The pending samples of one voice (16 kHz mono float), filled by its source
// thread and read by the capture's clock. At most 0.6 s is kept: a source that
// delivers too much loses its oldest samples, so latency stays bounded.

#include <QMutex>

#include <vector>

class TamponAudio
{
public:
    static constexpr qint64 max = 9600;

    TamponAudio() { m_echantillons.reserve(19200); }

    void ajouter(const float *donnees, qint64 n);
    void ajouter(const std::vector<float> &bloc) { ajouter(bloc.data(), qint64(bloc.size())); }
    /// Exactly `n` samples, padded with zeros; returns how many were real.
    qint64 prendre(qint64 n, std::vector<float> &sortie);
    void vider();
    qint64 enAttente() const;

private:
    mutable QMutex m_verrou;
    std::vector<float> m_echantillons;
    qint64 m_debut = 0;
};
