#include "ui/composants/LiensComposants.h"

LiensComposants &LiensComposants::partages()
{
    static LiensComposants liens;
    return liens;
}
