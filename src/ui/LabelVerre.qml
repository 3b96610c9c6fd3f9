import QtQuick
import Korvalis.Ui

// The label of the glass buttons: a 12-point semibold symbol and the title, 7 points apart.
LabelBouton {
    espace: 7
    tailleIcone: 12
    police: Theme.police(13, Font.DemiBold)
}
