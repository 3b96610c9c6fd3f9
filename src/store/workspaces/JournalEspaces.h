#pragma once

// Log category of the workspace registry and of the move of older data.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcEspaces)
