import QtQuick
import Cardroom.Ui

// One event banner: a ribbon across the middle of the table with the
// event's syllables in large letters ("Text1" and, for a two-part word,
// "Text2"). It pops in when shown.
Item {
    id: banner

    property color tone: Theme.accent
    property bool twoParts: false

    anchors.fill: parent
    visible: false

    Rectangle {
        id: ribbon
        anchors.centerIn: parent
        width: Math.min(banner.width - 2 * Theme.padding, words.width + 160)
        height: 150
        radius: 75
        color: Theme.shadow
        border.width: 4
        border.color: banner.tone
        scale: banner.visible ? 1 : 0.4
        Behavior on scale { NumberAnimation { duration: 180; easing.type: Easing.OutBack } }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 8
            radius: height / 2
            color: Qt.darker(banner.tone, 2.6)
            opacity: 0.85
        }

        Row {
            id: words
            anchors.centerIn: parent
            spacing: Theme.padding

            Text {
                objectName: "Text1"
                color: banner.tone
                style: Text.Outline
                styleColor: "#000000"
                font.family: Theme.fontFamilyBold
                font.pixelSize: 96
                font.bold: true
                textFormat: Text.PlainText
            }
            Text {
                objectName: banner.twoParts ? "Text2" : ""
                visible: banner.twoParts
                color: banner.tone
                style: Text.Outline
                styleColor: "#000000"
                font.family: Theme.fontFamilyBold
                font.pixelSize: 96
                font.bold: true
                textFormat: Text.PlainText
            }
        }
    }
}
