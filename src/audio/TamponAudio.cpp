#include "audio/TamponAudio.h"

#include <algorithm>

void TamponAudio::ajouter(const float *donnees, qint64 n)
{
    if (n <= 0)
        return;
    QMutexLocker l(&m_verrou);
    m_echantillons.insert(m_echantillons.end(), donnees, donnees + n);
    const qint64 longueur = qint64(m_echantillons.size());
    if (longueur - m_debut > max)
        m_debut = longueur - max;
    // Compacting only past 9,600 read samples keeps most appends and takes
    // from moving memory.
    if (m_debut > max) {
        m_echantillons.erase(m_echantillons.begin(), m_echantillons.begin() + m_debut);
        m_debut = 0;
    }
}

qint64 TamponAudio::prendre(qint64 n, std::vector<float> &sortie)
{
    QMutexLocker l(&m_verrou);
    const qint64 k = std::min<qint64>(qint64(m_echantillons.size()) - m_debut, n);
    sortie.assign(size_t(std::max<qint64>(n, 0)), 0.0f);
    if (k > 0)
        std::copy_n(m_echantillons.begin() + m_debut, k, sortie.begin());
    m_debut += std::max<qint64>(k, 0);
    return std::max<qint64>(k, 0);
}

void TamponAudio::vider()
{
    QMutexLocker l(&m_verrou);
    m_echantillons.clear();
    m_debut = 0;
}

qint64 TamponAudio::enAttente() const
{
    QMutexLocker l(&m_verrou);
    return qint64(m_echantillons.size()) - m_debut;
}
