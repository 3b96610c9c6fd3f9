#pragma once

// The states of a live call, as the session publishes them. The text value
// is also the stored and compared form.

#include <QMetaType>
#include <QString>

#include <optional>

enum class EtatSession { Inactif, Connexion, EnCours, Pause, Termine };

QString texteEtatSession(EtatSession e);
std::optional<EtatSession> etatSessionDepuisTexte(const QString &t);

/// A call is active while it runs or is paused: the shell defers a quit then.
inline bool etatActif(EtatSession e) { return e == EtatSession::EnCours || e == EtatSession::Pause; }

Q_DECLARE_METATYPE(EtatSession)
