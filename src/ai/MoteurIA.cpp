#include "ai/MoteurIA.h"

namespace moteurIA {

bool appelerBooleen(Moteur &moteur, const QString &fonction, const QString &argument)
{
    try {
        return moteur.appeler(fonction, {argument}).toBool();
    } catch (const ErreurMoteur &) {
        return false;
    }
}

} // namespace moteurIA
