#pragma once

// Users never read the names of AI or speech-to-text vendors and models: the
// application speaks of its assistant, Zivel, and of "transcription". The
// detector decides whether a server's own message may be shown; the
// neutraliser rewrites a text for display. Word boundaries follow Unicode,
// so an accented letter next to a name is a letter, not a boundary.

#include <QRegularExpression>
#include <QString>

/// Finds any vendor or model name (case-sensitive, whole words).
const QRegularExpression &detecteurMarques();
/// True when `texte` names a vendor or a model anywhere.
bool nommeUneMarque(const QString &texte);
/// AI vendors and model families become "Zivel", speech-to-text vendors
/// "transcription".
QString neutraliserMarques(const QString &texte);
/// The user-facing name of a model identifier, in the interface language.
QString nommerModele(const QString &identifiant);
