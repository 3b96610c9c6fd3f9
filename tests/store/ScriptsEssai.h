#pragma once

// Small rules scripts for the store's tests, kept out of the test sources
// that moc reads.

#include <QString>

namespace scriptsEssai {

/// "etatDemo" answers a state that is not yet onboarded; "etatNombre" a number.
inline const QString demo = QStringLiteral(
    "var Moteur = {\n"
    "  definirLangue: function (code) {},\n"
    "  etatDemo: function () {\n"
    "    return JSON.stringify({ reglages: { onboarde: false, offreAffichee: '' },\n"
    "                            zivelMemoire: ['demo'], contacts: [{ id: 'ct_demo' }] });\n"
    "  }\n"
    "};\n");

/// A script whose "etatDemo" answers a number.
inline const QString demoNombre = QStringLiteral(
    "var Moteur = { definirLangue: function (code) {}, etatDemo: function () { return 3; } };\n");

/// A script without "etatDemo".
inline const QString sansDemo = QStringLiteral("var Moteur = { definirLangue: function (code) {} };\n");

} // namespace scriptsEssai
