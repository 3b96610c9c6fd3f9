import QtQuick
import QtQuick.Controls.Basic

ApplicationWindow {
    id: fenetre
    title: "Korvalis"
    width: 1280
    height: 820
    minimumWidth: 960
    minimumHeight: 640
    visible: true

    Item {
        id: hotePages
        objectName: "hotePages"
        anchors.fill: parent
    }
}
