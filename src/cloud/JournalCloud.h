#pragma once

// The log of the backend client. Every line goes through `caviarder`, which
// hides what must never reach a log: tokens, authorization values, passwords,
// PKCE verifiers and codes, TOTP secrets and key addresses, callback links.

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcCloud)

/// The text with every secret replaced by "[masqué]".
QString caviarder(const QString &texte);
