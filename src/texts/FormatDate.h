#pragma once

// The one way dates and times are written across the application: a short day
// and month, a long date with its weekday, a time, or a date with its time, in
// the interface language. The locale chooses the order and wording of each form.

#include <QDateTime>
#include <QObject>
#include <QString>

namespace StyleDateNs {
Q_NAMESPACE
/// `DateCourte`: day and short month, the year only when not the current one;
/// `DateLongue`: weekday, day, month and year; `HeureSeule`; `JourSemaine`:
/// weekday, day and month; `DateEtHeure`: the short date.
enum StyleDate { DateCourte, DateLongue, HeureSeule, JourSemaine, DateEtHeure };
Q_ENUM_NS(StyleDate)
} // namespace StyleDateNs
using StyleDate = StyleDateNs::StyleDate;

/// The text of `date` in `style`; with `heure`, the long date and the date with
/// time end with ", " and the time. `maintenant` only decides the current year.
QString formaterDate(const QDateTime &date, StyleDate style, bool heure = true,
                     const QDateTime &maintenant = QDateTime::currentDateTime());
