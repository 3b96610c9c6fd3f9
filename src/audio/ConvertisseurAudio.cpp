#include "audio/ConvertisseurAudio.h"

#include <algorithm>
#include <cmath>

ConvertisseurAudio::ConvertisseurAudio(FormatAudio entree)
    : m_entree(entree)
{
    m_entree.frequence = std::max(1, m_entree.frequence);
    m_entree.canaux = std::max(1, m_entree.canaux);
    m_pas = double(m_entree.frequence) / 16000.0;
    m_fenetre = m_pas > 1.0 ? int(std::lround(m_pas)) : 1;
    m_historique.assign(size_t(m_fenetre), 0.0f);
}

void ConvertisseurAudio::pousserMono(float x, std::vector<float> &sortie)
{
    if (!std::isfinite(x))
        x = 0;
    float filtre = x;
    if (m_fenetre > 1) {
        m_somme += x - m_historique[size_t(m_indexHistorique)];
        m_historique[size_t(m_indexHistorique)] = x;
        m_indexHistorique = (m_indexHistorique + 1) % m_fenetre;
        filtre = float(m_somme / m_fenetre);
    }
    if (m_premier) {
        m_premier = false;
        m_precedent = filtre;
        sortie.push_back(filtre);
        m_position = m_pas;
        return;
    }
    // Outputs fall between the previous input (position 0) and this one (1).
    while (m_position <= 1.0) {
        const double t = m_position;
        sortie.push_back(float(m_precedent + (filtre - m_precedent) * t));
        m_position += m_pas;
    }
    m_position -= 1.0;
    m_precedent = filtre;
}

void ConvertisseurAudio::convertir(const float *donnees, int64_t trames, std::vector<float> &sortie)
{
    const int c = m_entree.canaux;
    sortie.reserve(sortie.size() + size_t(double(trames) / m_pas) + 2);
    if (c == 1 && m_fenetre == 1 && m_pas == 1.0) {
        for (int64_t i = 0; i < trames; ++i)
            sortie.push_back(std::isfinite(donnees[i]) ? donnees[i] : 0.0f);
        return;
    }
    const float inv = 1.0f / float(c);
    for (int64_t i = 0; i < trames; ++i) {
        float s = 0;
        const float *f = donnees + i * c;
        for (int k = 0; k < c; ++k)
            s += f[k];
        pousserMono(s * inv, sortie);
    }
}

void ConvertisseurAudio::convertir(const int16_t *donnees, int64_t trames, std::vector<float> &sortie)
{
    const int c = m_entree.canaux;
    const float inv = 1.0f / (32768.0f * float(c));
    sortie.reserve(sortie.size() + size_t(double(trames) / m_pas) + 2);
    for (int64_t i = 0; i < trames; ++i) {
        int s = 0;
        const int16_t *f = donnees + i * c;
        for (int k = 0; k < c; ++k)
            s += f[k];
        if (m_fenetre == 1 && m_pas == 1.0)
            sortie.push_back(float(s) * inv);
        else
            pousserMono(float(s) * inv, sortie);
    }
}
