#pragma once

// The interface language of the run, as the rules engine and the reference
// catalog need it before the application shell gives them its own.

#include <QString>

/// "en" or "fr", taken once per process: the variable KV_LANGUE when it holds
/// one of the two, else the first of the user's preferred languages that the
/// application speaks, else "fr".
QString codeLangueInterface();
