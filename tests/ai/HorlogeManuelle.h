#pragma once

// A clock the test moves by hand: waits fire in order of their deadlines while
// it advances, each seeing "now" at its own deadline. No test sleeps.

#include "ai/Horloge.h"

#include <QList>
#include <QPointer>

#include <algorithm>
#include <optional>

class HorlogeManuelle : public Horloge
{
public:
    qint64 maintenantMs() const override { return m_maintenant; }
    int programmer(qint64 delaiMs, QObject *contexte, std::function<void()> action) override
    {
        const int id = m_suivant++;
        m_attentes.append({id, m_maintenant + std::max<qint64>(0, delaiMs), contexte, contexte != nullptr,
                           std::move(action)});
        m_delais.append(delaiMs);
        return id;
    }
    void annuler(int id) override
    {
        m_attentes.removeIf([id](const Attente &a) { return a.id == id; });
    }

    /// Moves time forward, running every wait that falls due on the way.
    void avancer(qint64 ms)
    {
        const qint64 cible = m_maintenant + ms;
        for (;;) {
            auto it = std::min_element(m_attentes.begin(), m_attentes.end(),
                                       [](const Attente &a, const Attente &b) {
                                           return a.echeance < b.echeance || (a.echeance == b.echeance && a.id < b.id);
                                       });
            if (it == m_attentes.end() || it->echeance > cible)
                break;
            Attente a = *it;
            m_attentes.erase(it);
            m_maintenant = a.echeance;
            if (!a.avecContexte || a.contexte)
                a.action();
        }
        m_maintenant = cible;
    }
    /// The delay until the earliest pending wait, if any.
    std::optional<qint64> prochaine() const
    {
        std::optional<qint64> r;
        for (const Attente &a : m_attentes)
            if (!a.avecContexte || a.contexte)
                r = std::min(r.value_or(a.echeance), a.echeance);
        return r ? std::optional<qint64>(*r - m_maintenant) : std::nullopt;
    }
    /// Every delay ever asked for, in order.
    const QList<qint64> &delaisDemandes() const { return m_delais; }

private:
    struct Attente
    {
        int id;
        qint64 echeance;
        QPointer<QObject> contexte;
        bool avecContexte;
        std::function<void()> action;
    };
    QList<Attente> m_attentes;
    QList<qint64> m_delais;
    qint64 m_maintenant = 1000000;
    int m_suivant = 1;
};
