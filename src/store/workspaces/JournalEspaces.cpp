#include "store/workspaces/JournalEspaces.h"

Q_LOGGING_CATEGORY(lcEspaces, "io.korvalis.store.espaces")
