import QtQuick
import Korvalis.Ui

// The body of a sheet that scrolls when the window is too short for it: as
// wide as it wished within the window (less a 48-point margin, never below
// 480), never taller than the window allows.
DefilantSiBesoin {
    /// The width the sheet would like.
    property real largeur: 560

    width: FenetrePrincipale.largeurDefilante(largeur)
    height: Math.min(implicitHeight, FenetrePrincipale.hauteurMax())
}
