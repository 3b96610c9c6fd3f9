#include "app/shell/SymbolesCoque.h"

#include <QHash>

namespace {

QString cercle(double cx, double cy, double r)
{
    auto n = [](double v) { return QString::number(v, 'g', 6); };
    return QStringLiteral("M%1 %2a%3 %3 0 1 1 %4 0a%3 %3 0 1 1 %5 0")
        .arg(n(cx + r), n(cy), n(r), n(-2 * r), n(2 * r));
}

const QString combine(std::initializer_list<QString> parties)
{
    QStringList l(parties);
    return l.join(QLatin1Char(' '));
}

const QHash<QString, SymbolesCoque::Trace> &table()
{
    static const QHash<QString, SymbolesCoque::Trace> t = [] {
        QHash<QString, SymbolesCoque::Trace> h;
        const QString combine_telephone = QStringLiteral(
            "M7 3.5h2.4l1.5 4.3-2 1.5c1 2.3 3.4 4.7 5.8 5.8l1.5-2 4.3 1.5V17c0 1.9-1.6 3.5-3.5 3.4"
            "C10.3 19.9 4.1 13.7 3.6 7c-.1-1.9 1.5-3.5 3.4-3.5z");
        h.insert("sun.max", {combine({cercle(12, 12, 4),
                                      "M12 2.5v2M12 19.5v2M2.5 12h2M19.5 12h2M5.3 5.3l1.4 1.4M17.3 17.3l1.4 1.4"
                                      "M5.3 18.7l1.4-1.4M17.3 6.7l1.4-1.4"}),
                             {}});
        h.insert("calendar", {"M6 5h12a2.5 2.5 0 0 1 2.5 2.5v11A2.5 2.5 0 0 1 18 21H6a2.5 2.5 0 0 1-2.5-2.5v-11"
                              "A2.5 2.5 0 0 1 6 5zM3.5 10h17M8 3v4M16 3v4",
                              {}});
        h.insert("rectangle.split.3x1", {"M5.5 4.5h13a2.5 2.5 0 0 1 2.5 2.5v10a2.5 2.5 0 0 1-2.5 2.5h-13"
                                         "A2.5 2.5 0 0 1 3 17V7a2.5 2.5 0 0 1 2.5-2.5zM9 4.5v15M15 4.5v15",
                                         {}});
        h.insert("phone", {combine_telephone, {}});
        h.insert("phone.fill", {{}, combine_telephone});
        h.insert("arrow.uturn.forward", {"M20 9.5H9.5a5 5 0 0 0 0 10H13M15.5 5l4.5 4.5-4.5 4.5", {}});
        h.insert("chart.line.uptrend.xyaxis", {"M3.5 3.5v17h17M7.5 15l4-4 3 3 5.5-5.5M16 8.5h4v4", {}});
        h.insert("chart.bar.xaxis", {"M3.5 20.5h17M6.5 16.5v-5M10.5 16.5V6M14.5 16.5v-8M18.5 16.5v-3", {}});
        h.insert("circle.hexagongrid",
                 {combine({cercle(12, 12, 1.9), cercle(12, 5.5, 1.9), cercle(12, 18.5, 1.9), cercle(6.4, 8.75, 1.9),
                           cercle(17.6, 8.75, 1.9), cercle(6.4, 15.25, 1.9), cercle(17.6, 15.25, 1.9)}),
                  {}});
        h.insert("person.3", {combine({cercle(12, 8, 3.2), "M6.5 19.5a5.5 5.5 0 0 1 11 0", cercle(5, 10, 2.2),
                                       cercle(19, 10, 2.2), "M1.8 18.5a3.6 3.6 0 0 1 4.4-3.5",
                                       "M22.2 18.5a3.6 3.6 0 0 0-4.4-3.5"}),
                              {}});
        h.insert("slider.horizontal.3",
                 {combine({"M3.5 6h8.5M16 6h4.5M3.5 12h3M10.5 12h10M3.5 18h10.5M18 18h2.5", cercle(14, 6, 2),
                           cercle(8.5, 12, 2), cercle(16, 18, 2)}),
                  {}});
        h.insert("shield.lefthalf.filled", {"M12 3l8 3v6c0 4.8-3.4 8-8 9-4.6-1-8-4.2-8-9V6z",
                                            "M12 3L4 6v6c0 4.8 3.4 8 8 9z"});
        h.insert("square.stack.3d.up", {"M12 3.5l8.5 4.2-8.5 4.3-8.5-4.3zM3.5 12l8.5 4.3 8.5-4.3M3.5 16.3l8.5 4.2 8.5-4.2",
                                        {}});
        h.insert("gearshape", {combine({cercle(12, 12, 3), cercle(12, 12, 6.5),
                                        "M12 2.5v3M12 18.5v3M2.5 12h3M18.5 12h3M5.3 5.3l2.1 2.1M16.6 16.6l2.1 2.1"
                                        "M5.3 18.7l2.1-2.1M16.6 7.4l2.1-2.1"}),
                               {}});
        h.insert("chevron.up.chevron.down", {"M8 9.5l4-4 4 4M8 14.5l4 4 4-4", {}});
        h.insert("person.fill", {{}, combine({cercle(12, 8, 4), "M4 20.5a8 7 0 0 1 16 0z"})});
        h.insert("arrow.down.circle", {combine({cercle(12, 12, 9), "M12 7.5v9M8 12.5l4 4 4-4"}), {}});
        h.insert("arrow.down.circle.fill", {"M12 7.5v9M8 12.5l4 4 4-4", cercle(12, 12, 10)});
        return h;
    }();
    return t;
}

} // namespace

SymbolesCoque::Trace SymbolesCoque::trace(const QString &nom)
{
    return table().value(nom);
}

bool SymbolesCoque::connu(const QString &nom)
{
    return table().contains(nom);
}
