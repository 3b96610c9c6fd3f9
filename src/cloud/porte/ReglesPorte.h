#pragma once

// The small rules the gate's forms share: the e-mail check, the two ways of
// trimming an entry, and how a failure becomes the sentence shown.

#include "cloud/Resultat.h"

#include <QString>

namespace reglesporte {

/// Something, an at sign, something, a dot, something; no space and no second at sign.
bool emailValide(const QString &adresseCoupee);
/// Removes spaces and tabs at both ends, keeping line breaks (a name made of a
/// line break is not empty).
QString couperEspaces(const QString &texte);
/// First and last name trimmed, the empty ones left out, joined by one space.
QString nomComplet(const QString &prenom, const QString &nom);
/// Fewer than 8 characters as the user counts them (an accented letter counts once).
bool motDePasseTropCourt(const QString &motDePasse);

/// The sentence a screen shows for a failed request: the error's own message,
/// or the generic sentence for a failure that carries none of its own (a
/// cancelled operation). `vide` when the error's message is empty.
template<typename T>
QString messageEchec(const Resultat<T> &r)
{
    if (const ErreurCloud *e = r.erreur())
        return e->message;
    return ErreurCloud::messageGenerique();
}

} // namespace reglesporte
