#pragma once

// What the rules script last received of the workspace, kept on our side so
// that a push happens only when it changes something. Pushing a large
// workspace costs the main thread dearly (the script parses megabytes of
// JSON), so operations ask for the least they read: an operation on one call
// (its analysis payload, its effects, its meeting report) gets the call, its
// contact with that contact's own calls and history, and the workspace's
// settings, company, methods and libraries, never the other contacts; an
// operation on the whole offer gets the offer's view. Either is sent again
// only when the state, the offer or the call differ from the last push, or
// when someone else pushed meanwhile.

#include "engine/Moteur.h"
#include "model/Etat.h"

#include <QSet>
#include <QString>

#include <optional>

class MiroirEtatMoteur
{
public:
    explicit MiroirEtatMoteur(Moteur &moteur);

    /// The state as the script should see the offer `offreId`.
    void pourOffre(const Etat &etat, const QString &offreId, bool tous = false, const QSet<QString> &garder = {});

    /// What an operation on the call `appelId` reads (see above). A call the
    /// state does not hold pushes the default offer's view.
    void pourAppel(const Etat &etat, const QString &appelId);

    /// Forgets the last push: the next request pushes again.
    void oublier();

    /// The mirror of the shared engine.
    static MiroirEtatMoteur &partage();

private:
    void pousser(const Etat &etat, const QString &cle, const QString &offreId, bool tous,
                 const QSet<QString> &garder);

    Moteur &m_moteur;
    std::optional<Etat> m_etat; ///< the state last pushed (records shared, not copied)
    QString m_cle;              ///< what was asked of it: scope, offer, options
    quint64 m_numero = 0;       ///< the engine's push count right after that push
};
