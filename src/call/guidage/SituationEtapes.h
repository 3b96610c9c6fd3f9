#pragma once

// Where the running call stands in its call flow, as the session knows it:
// whether it follows a sales method, its steps (each carrying the call's own
// list of questions), the current step, and what was ticked, refused or chosen.
// The prompts and the step guide read it; the session fills it.

#include "model/method/EtapeFramework.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct SituationEtapes
{
    bool aFramework = false; ///< the call follows a sales method
    QList<EtapeFramework> etapes; ///< the call type's steps, with the call's own questions
    std::optional<QString> etapeCouranteId;
    QSet<QString> etapesCochees;
    QSet<QString> questionsEtapeCochees; ///< keys "step#rank"
    QSet<QString> questionsEtapeRefusees;
    std::optional<QString> etapeChoisie;      ///< chosen by hand
    std::optional<QString> tempsEnCoursZivel; ///< the AI's current step

    /// The current step among `etapes`; none when it is not one of them.
    std::optional<EtapeFramework> etapeCourante() const
    {
        if (!etapeCouranteId)
            return std::nullopt;
        for (const EtapeFramework &e : etapes)
            if (e.id == *etapeCouranteId)
                return e;
        return std::nullopt;
    }
};
