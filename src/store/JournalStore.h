#pragma once

// Logging category of the store: saves, workspace files, the shared store.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcStore)
