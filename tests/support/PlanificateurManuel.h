#pragma once

// A clock the test advances itself: planned actions run, in time order, when
// `avancer` moves past their due time.

#include "toasts/Planificateur.h"

#include <QList>

#include <algorithm>

class PlanificateurManuel final : public Planificateur
{
public:
    void planifier(std::chrono::nanoseconds delai, QObject *contexte,
                   std::function<void()> action) override
    {
        m_attente.append({m_maintenant + delai, m_suivant++, QPointer<QObject>(contexte), std::move(action)});
    }

    void avancer(std::chrono::nanoseconds duree)
    {
        const auto fin = m_maintenant + duree;
        for (;;) {
            auto it = std::min_element(m_attente.begin(), m_attente.end(), [](const auto &a, const auto &b) {
                return a.echeance != b.echeance ? a.echeance < b.echeance : a.ordre < b.ordre;
            });
            if (it == m_attente.end() || it->echeance > fin)
                break;
            Prevue p = std::move(*it);
            m_attente.erase(it);
            m_maintenant = p.echeance;
            if (p.contexte)
                p.action();
        }
        m_maintenant = fin;
    }
    qsizetype enAttente() const { return m_attente.size(); }
    /// Time advanced so far, for the clocks of the services under test.
    std::chrono::nanoseconds maintenant() const { return m_maintenant; }

private:
    struct Prevue
    {
        std::chrono::nanoseconds echeance;
        quint64 ordre;
        QPointer<QObject> contexte;
        std::function<void()> action;
    };
    std::chrono::nanoseconds m_maintenant{0};
    quint64 m_suivant = 0;
    QList<Prevue> m_attente;
};
