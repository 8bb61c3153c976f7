import QtQuick
import Cardroom.Ui
import Cardroom.Gostop

// A mission card with its two capture marks: "A1" for the player (gold,
// below) and "A2" for the opponent (red, above).
CardFace {
    id: card

    Rectangle {
        objectName: "A1"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 2
        width: parent.width - 6
        height: 14
        radius: 7
        color: Theme.accent
        visible: false
        Text {
            anchors.centerIn: parent
            text: "나"
            color: Theme.textOnAccent
            font.family: Theme.fontFamilyBold
            font.pixelSize: 11
            font.bold: true
        }
    }
    Rectangle {
        objectName: "A2"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: 2
        width: parent.width - 6
        height: 14
        radius: 7
        color: Theme.danger
        visible: false
        Text {
            anchors.centerIn: parent
            text: "상대"
            color: Theme.text
            font.family: Theme.fontFamilyBold
            font.pixelSize: 11
            font.bold: true
        }
    }
}
