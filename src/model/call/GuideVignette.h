#pragma once

// The one line the prompter's step guide shows under the step: the question
// to ask next, the step's objective, the sentence leading into a new step, or,
// once every step is done, a proposal for the next meeting.

#include <QString>

struct GuideVignette
{
    enum class Genre { Question, Objectif, Transition, Fin, Etape };

    QString etapeId;
    QString etapeNom;
    qint64 numero = 0; ///< rank of the step among the call's steps, from 1
    qint64 total = 0;
    Genre genre = Genre::Etape;
    QString texte; ///< empty for `Etape`
    bool operator==(const GuideVignette &) const = default;
};
