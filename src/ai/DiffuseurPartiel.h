#pragma once

// Turns the growing text of a streamed answer into partial JSON values for a
// page that shows the answer while it is written. At most one parse every
// 80 ms, never two at a time, off the main thread; only the latest text is
// parsed when a re-read was queued, and a value equal to the previous one is
// not handed over again. A turn counter drops the result of any parse started
// before a reset, a flush or a close. One broadcaster serves one AI call
// across its attempts.

#include "ai/Horloge.h"
#include "ground/JSONValeur.h"

#include <QFutureWatcher>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class DiffuseurPartiel : public QObject
{
    Q_OBJECT
public:
    using Rappel = std::function<void(const JSONValeur &)>;

    DiffuseurPartiel(Horloge &horloge, Rappel rappel, QObject *parent = nullptr);
    ~DiffuseurPartiel() override;

    static constexpr qint64 intervalleMs = 80;

    void ajouter(const QString &fragment);
    /// Hands over at once the value of the whole text when a parse was pending.
    void vider();
    /// Forgets the text of a failed attempt and starts a new turn.
    void reinitialiser();
    /// Nothing is broadcast any more.
    void fermer();

    bool ferme() const { return m_ferme; }

private:
    void declencher();
    void publier(const std::optional<JSONValeur> &valeur);
    void arreterMinuteur();
    void arreterLecture();

    Horloge &m_horloge;
    Rappel m_rappel;
    QString m_texte;
    qint64 m_dernier;
    int m_minuteur = 0;
    std::optional<JSONValeur> m_precedent;
    bool m_ferme = false;
    QPointer<QFutureWatcher<std::optional<JSONValeur>>> m_lecture;
    bool m_relire = false;
    int m_tour = 0;
};
