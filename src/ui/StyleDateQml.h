#pragma once

// The date styles of the formatters, as QML names them (StyleDate.HeureSeule...).
// The formatters sit below the design system and register nothing for QML: the
// values here are theirs, one for one.

#include "texts/FormatDate.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace StyleDateQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(StyleDate)
enum StyleDate {
    DateCourte = StyleDateNs::DateCourte,
    DateLongue = StyleDateNs::DateLongue,
    HeureSeule = StyleDateNs::HeureSeule,
    JourSemaine = StyleDateNs::JourSemaine,
    DateEtHeure = StyleDateNs::DateEtHeure,
};
Q_ENUM_NS(StyleDate)
} // namespace StyleDateQml
