#pragma once

// Logging category of the platform layer.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlateforme)
