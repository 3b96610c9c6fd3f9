#include "platform/RaccourcisGlobaux.h"

QList<RaccourciGlobal> RaccourcisGlobaux::raccourcisAppel()
{
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
    return {{QKeyCombination(ctrl, Qt::Key_1), 1},    {QKeyCombination(ctrl, Qt::Key_2), 2},
            {QKeyCombination(ctrl, Qt::Key_3), 3},    {QKeyCombination(ctrlAlt, Qt::Key_1), 1},
            {QKeyCombination(ctrlAlt, Qt::Key_2), 2}, {QKeyCombination(ctrlAlt, Qt::Key_3), 3},
            {QKeyCombination(ctrlAlt, Qt::Key_S), 4}, {QKeyCombination(ctrlAlt, Qt::Key_M), 5}};
}

RaccourciGlobal RaccourcisGlobaux::raccourciProspection()
{
    return {QKeyCombination(Qt::ControlModifier | Qt::AltModifier, Qt::Key_N), 6};
}
