import QtQuick
import QtQuick.Templates as T
import Cardroom.Ui

// The body of a room row: pressing anywhere on it enters the room.
T.AbstractButton {
    id: control
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    background: Rectangle {
        radius: Theme.radiusSmall
        color: control.down ? Theme.rowSelected : control.hovered ? Theme.rowHover : Theme.panel
        border.width: control.visualFocus ? Theme.focusWidth : 0
        border.color: Theme.focus
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.borderWidth
            color: Theme.panelBorder
            opacity: 0.5
        }
    }
}
