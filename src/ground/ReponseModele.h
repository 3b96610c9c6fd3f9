#pragma once

// Building blocks of the reading of JSON out of a model's free-text answer
// (JSONValeur::depuisReponseModele and JSONValeur::depuisTexteTronque).
// Every character they look for is ASCII, so they work on UTF-16 text.

#include <QList>
#include <QString>

namespace reponseModele {

/// Drops a leading "```" with its optional "json" tag (any case) and the white space after.
QString retirerBlocCodeDebut(const QString &t);
/// Drops a trailing "```" (white space after it allowed).
QString retirerBlocCodeFin(const QString &t);

struct Ouvertures
{
    QList<QChar> fermetures; ///< expected closers, innermost last
    bool dansChaine = false;
    bool echappementEnCours = false;
};
Ouvertures analyserOuvertures(const QString &t);

/// Drops trailing commas, colons and white space.
QString retirerSeparateursFin(const QString &t);
/// Drops a last string that follows a comma (a key whose value never came).
QString retirerCleOrpheline(const QString &t);

} // namespace reponseModele
