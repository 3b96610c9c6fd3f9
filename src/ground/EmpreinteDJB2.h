#pragma once

// The short fingerprint of a text from which stable identifiers are made
// (news items, library resources, message templates) and the names of cached
// files. It depends on nothing but the text, so an identifier made from it is
// the same at every reading and on every machine.

#include <QString>

/// djb2 over the UTF-8 bytes of the text (64-bit wrap-around), modulo 36^6,
/// written in lower-case base 36 without leading zeros: 1 to 6 characters.
QString empreinteDJB2(const QString &texte);
