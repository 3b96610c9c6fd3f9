#pragma once

// Reads the path data of SVG ("M7 3.5h2.4l1.5 4.3...z") into a QPainterPath,
// so that symbols drawn in a vector editor can join the icon set as they were
// written. Every command of the path grammar is read, absolute and relative,
// with repeated coordinates; elliptical arcs are turned into curves. Reading
// stops at the first thing that is not path data, keeping what came before.

#include <QPainterPath>
#include <QStringView>

QPainterPath cheminSvg(QStringView donnees);
