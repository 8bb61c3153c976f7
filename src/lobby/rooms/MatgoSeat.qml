import QtQuick
import Cardroom.Ui

// One seated Go-Stop player in a room row: a mark and the player's money.
Row {
    spacing: 6
    visible: false
    Rectangle {
        width: 10
        height: 10
        radius: 5
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.accent
    }
    Label {
        objectName: "Textm"
        width: parent.width - 16
        color: Theme.money
        font.pixelSize: Theme.fontSmall
        // A large amount shrinks to the cell instead of being cut.
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
}
