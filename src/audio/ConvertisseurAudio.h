#pragma once

// Turns the blocks a source delivers (any rate, any channel count, float or
// 16-bit interleaved) into 16 kHz mono float. The channels are averaged, then
// the signal is resampled by linear interpolation after a moving-average
// low-pass when the rate drops; the state carries over from one block to the
// next, so a stream cut into blocks of any size converts to the same samples.

#include <vector>
#include <cstdint>

struct FormatAudio
{
    int frequence = 16000;
    int canaux = 1;
    bool operator==(const FormatAudio &) const = default;
};

class ConvertisseurAudio
{
public:
    explicit ConvertisseurAudio(FormatAudio entree);
    const FormatAudio &entree() const { return m_entree; }

    /// Appends to `sortie` the 16 kHz mono samples of `trames` interleaved frames.
    void convertir(const float *donnees, int64_t trames, std::vector<float> &sortie);
    void convertir(const int16_t *donnees, int64_t trames, std::vector<float> &sortie);

private:
    void pousserMono(float x, std::vector<float> &sortie);

    FormatAudio m_entree;
    double m_pas;             ///< input samples per output sample
    int m_fenetre;            ///< length of the moving average (1: none)
    std::vector<float> m_historique;
    int m_indexHistorique = 0;
    double m_somme = 0;
    double m_position = 0;    ///< where the next output falls, in input samples from `m_precedent`
    float m_precedent = 0;    ///< last filtered input sample
    bool m_premier = true;
    std::vector<float> m_mono;
};
