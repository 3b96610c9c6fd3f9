#pragma once

// The two display faces of the application, "Nexa-Heavy" (titles and figures)
// and "Nexa-ExtraLight" (a few large words). When the system does not have
// them, the font files of the resources folder "Polices" are registered for
// this process, and the file named after each face plays its role.

#include <QFont>
#include <QString>

/// One role: the family and weight to ask for.
struct FacePolice
{
    QString famille;
    QFont::Weight poids = QFont::Normal;
};

/// Registers the faces, once, before any view exists. True when the folder was
/// read; false when the faces were already there (installed or registered
/// before) or the folder cannot be listed. Unreadable files are skipped.
bool enregistrerPolices(const QString &dossier = QStringLiteral(":/Polices"));

/// The face of "Nexa-Heavy" and of "Nexa-ExtraLight"; until a registration
/// gave them another family, the names themselves (the system's fallback
/// face draws the text).
FacePolice faceNexaHeavy();
FacePolice faceNexaExtraLight();
