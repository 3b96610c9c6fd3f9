#pragma once

// The English labels of the interface, compiled from traductions/korvalis_en.ts
// into the resources. Labels looked up by their French text and labels looked
// up by key are compiled apart (a key-based file cannot also answer by source
// text), so an English run installs both.

#include <QString>

namespace Traductions {

/// Installs the English labels when `anglais`, removes them otherwise; the
/// labels already computed keep their text, which is why the shell calls
/// this before any view is built.
void appliquer(bool anglais);
/// True while the English labels are installed.
bool anglaisInstalle();
/// Resource paths of the two compiled files.
QString fichierTextes();
QString fichierCles();

} // namespace Traductions
