#pragma once

// The short texts shown for numbers, amounts, durations, relative dates and
// names across the application. French is the reference; an English interface
// differs where stated. Every rounding is to the nearest with halves away from
// zero, done before anything is written, and nothing here depends on the
// process's C locale.

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

/// Whole euros: "1 235 €" in French (no-break spaces), "€1,235" in English;
/// the empty text for an absent or non-finite amount.
QString formaterMontant(std::optional<double> montant);
/// Plain digits when whole ("12"), else one decimal ("3,0" in French, "3.0" in
/// English); never grouped. The empty text for a non-finite value.
QString formaterNombre(double valeur);
/// The rounded value and "%" ("43 %" with a no-break space in French, "43%" in English).
QString formaterPourcentage(double valeur);
/// A duration in words: "45 s", "2 min", "2 min 05", "1 h 05".
QString formaterDureeLisible(double secondes);
/// A duration as a clock: "00:59", "59:59", "1:00:00".
QString formaterChrono(double secondes);
/// The number with a leading "0" when it is 9 or less.
QString deuxChiffres(qint64 n);
/// How far a stored date is from `maintenant`: "hier", "dans 2 h", "il y a 3 sem."...
/// The empty text when the text is absent or no date.
QString formaterDateRelative(const std::optional<QString> &texte,
                             const QDateTime &maintenant = QDateTime::currentDateTime());

/// The words of a text, cut at white space, apostrophes and hyphens.
QStringList decouperMots(const QString &texte);
/// One or two upper-case initials of a name; empty when it holds no word.
QString calculerInitiales(const QString &nom);
/// 32-bit FNV-1a over the UTF-16 code units: a name's stable colour.
quint32 hachageNom(const QString &texte);
/// First and last name joined by a space, else the company, else the e-mail.
QString nomAffichable(const QString &prenom, const QString &nom, const QString &societe,
                      const QString &email);
