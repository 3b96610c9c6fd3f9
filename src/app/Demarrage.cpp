#include "app/Demarrage.h"
