import QtQuick

// Chips flowing over as many rows as the width needs: a chip moves to the next
// row only when it is not the first of its row and would pass the right edge;
// each row is as high as its highest chip.
Flow {
    property real espacement: 6
    spacing: espacement
}
