import QtQuick
import QtQuick.Window
import Cardroom.Ui

// The client's one window. The screens are loaded into it by the scene manager.
Window {
    id: window
    objectName: "MainWindow"
    width: 1280
    height: 720
    visible: true
    color: Theme.background
    title: "cardroom"

    Text {
        objectName: "StartTitle"
        anchors.centerIn: parent
        text: "카드룸"
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontTitle
    }
}
