import QtQuick
import QtQuick.Controls.Basic

// Content that scrolls only when it does not fit: shown as it is when it is
// short enough, in a vertical scroll view with its bar otherwise.
Flickable {
    id: defilant
    /// The content; it takes the view's width.
    default property alias contenu: conteneur.data
    readonly property bool defile: contentHeight > height

    implicitWidth: conteneur.implicitWidth
    implicitHeight: conteneur.implicitHeight
    contentWidth: width
    contentHeight: conteneur.implicitHeight
    clip: defile
    interactive: defile
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar { policy: defilant.defile ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff }

    Item {
        id: conteneur
        width: defilant.width
        implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
        implicitHeight: children.length > 0 ? children[0].implicitHeight : 0
        onChildrenChanged: {
            for (let i = 0; i < children.length; ++i)
                children[i].width = Qt.binding(function() { return conteneur.width })
        }
    }
}
