#pragma once

// French typography of displayed texts: the ordinary spaces where a French line
// must not break (before ? ! : ; % € », after «, between groups of thousands)
// become no-break spaces. Applied to the text handed to a view, never to
// stored data.

#include <QString>

/// The text with those spaces turned into U+00A0. Idempotent; adds no space.
QString ajouterEspacesInsecables(const QString &texte);
