import QtQuick
import QtQuick.Templates as T
import Cardroom.Ui

// A choice shown as a picture; its "Mark" frames it while it is selected.
T.AbstractButton {
    id: control
    property real pictureHeight: 64
    implicitWidth: Math.max(Theme.touchTarget, picture.implicitWidth > 0 ? picture.paintedWidth + 12 : pictureHeight + 12)
    implicitHeight: pictureHeight + 12
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Rectangle {
        objectName: "Mark"
        anchors.fill: parent
        visible: false
        radius: Theme.radius
        color: "transparent"
        border.width: 3
        border.color: Theme.accent
    }
    Image {
        id: picture
        objectName: "Picture"
        anchors.centerIn: parent
        height: control.pictureHeight
        fillMode: Image.PreserveAspectFit
        asynchronous: false
    }
    background: Rectangle {
        radius: Theme.radius
        color: control.down ? Theme.controlPressed : control.hovered ? Theme.controlHover : Theme.control
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focus
    }
}
