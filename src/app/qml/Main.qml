import QtQuick
import QtQuick.Controls.Basic
import Korvalis.App
import Korvalis.Platform
import Korvalis.Ui

// The one main window: its size floor, its light look and the interface
// language's locale, the menu bar, and the root view.
ApplicationWindow {
    id: fenetre
    objectName: ReglagesFenetre.identifiant
    title: ReglagesFenetre.titre
    width: ReglagesFenetre.largeurParDefaut
    height: ReglagesFenetre.hauteurParDefaut
    minimumWidth: ReglagesFenetre.largeurMinimale
    minimumHeight: ReglagesFenetre.hauteurMinimale
    visible: KorvalisApp.fenetreVisibleAuLancement
    color: Theme.blanc
    locale: Qt.locale(LangueApp.nomLocale)

    menuBar: BarreMenus { commandes: KorvalisApp.commandes }

    RacineVue { anchors.fill: parent }

    onClosing: close => close.accepted = KorvalisApp.accepterFermeture()
    Component.onCompleted: {
        ReglagesFenetre.suivre(fenetre)
        KorvalisApp.enregistrerFenetre(fenetre)
    }
}
