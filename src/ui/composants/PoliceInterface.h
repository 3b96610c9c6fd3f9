#pragma once

// The interface face: the text of every control and page where the views ask
// for "the system font". The system's default face on Linux varies (often a
// wide one that cuts labels), so the application ships Inter and uses it.

#include <QString>

/// Registers the shipped interface face for this process, once, and makes it
/// the application's default font. True when it is available afterwards.
bool enregistrerPoliceInterface(const QString &dossier = QStringLiteral(":/Polices/Interface"));

/// The family the views use for the system font: Inter once registered (or
/// installed), else the platform's default face.
QString familleInterface();
