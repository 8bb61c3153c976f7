import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Gostop

// The hand's mission at the right edge of the table, above the score sheet
// that it reports to: its picture and multiplier over its cards, each card
// marked by whoever captured it.
KMission {
    id: mission
    objectName: "Mission"

    readonly property bool portrait: height > width
    // The widest the panel may be: upright, the room beside the upper hand;
    // wide, the room beside the score sheet.
    property real maxPanelWidth: width
    // The table's scale: wide, the panel grows and shrinks with the table.
    property real unit: 1
    // The right end of the table, which the panel keeps to.
    property real rightEdge: width
    readonly property real cardWidth: Math.min((portrait ? 40 : 44) * unit, (width - 4 * Theme.padding) / 8,
                                               (maxPanelWidth - 2 * Theme.spacing - Math.max(Theme.spacing, 9)) / 4)
    readonly property real panelHeight: panel.height

    anchors.fill: parent
    z: 61
    // Wide, on the right between the two seats' piles; upright, at the top
    // right beside the upper hand. The result shows lower, beside the sheet.
    playY: portrait ? 76 : 232
    resultY: 300

    Rectangle {
        id: panel
        objectName: "Panel"
        x: mission.rightEdge - width - Theme.padding
        y: mission.playY
        width: Math.max(mission.cardWidth * 4 + 9, cards.width) + 2 * Theme.spacing
        height: cards.y + cards.height + Theme.spacing
        radius: Theme.radius
        color: "#cc142320"
        border.width: 1
        border.color: Theme.accentMuted

        SpriteArray { packName: "Mission"; folder: "Mission" }

        // The picture, and the multiplier beside it rather than on its words.
        Image {
            id: content
            objectName: "Content"
            x: Theme.spacing
            y: Theme.spacing
            width: mission.cardWidth * 4 + 9 - mulRoom.advanceWidth - Theme.spacing / 2
            height: (mission.cardWidth * 4 + Theme.spacing) / 2
            fillMode: Image.PreserveAspectFit
            smooth: true
        }
        // The room kept for the multiplier, so that the panel's width stays.
        TextMetrics {
            id: mulRoom
            font: mul.font
            text: "X 10"
        }
        Text {
            id: mul
            objectName: "TextMul"
            anchors.left: content.right
            anchors.leftMargin: Theme.spacing / 2
            anchors.verticalCenter: content.verticalCenter
            color: Theme.money
            style: Text.Outline
            styleColor: "#000000"
            font.family: Theme.fontFamilyBold
            font.pixelSize: Theme.fontLarge * Math.max(1, mission.unit)
            font.bold: true
            textFormat: Text.PlainText
        }
        Row {
            id: cards
            objectName: "Cards"
            x: Theme.spacing
            y: content.y + content.height + Theme.spacing / 2
            spacing: 3

            MissionCard { objectName: "1"; cardWidth: mission.cardWidth }
            MissionCard { objectName: "2"; cardWidth: mission.cardWidth }
            MissionCard { objectName: "3"; cardWidth: mission.cardWidth }
            MissionCard { objectName: "4"; cardWidth: mission.cardWidth }
        }

        Rectangle {
            objectName: "Fail"
            anchors.centerIn: parent
            width: failText.width + 2 * Theme.padding
            height: failText.height + Theme.spacing
            radius: Theme.radius
            color: "#e0302020"
            border.color: Theme.danger
            Text {
                id: failText
                anchors.centerIn: parent
                text: "미션 실패"
                color: Theme.danger
                font.family: Theme.fontFamilyBold
                font.pixelSize: Theme.fontLarge
                font.bold: true
            }
        }
        Rectangle {
            objectName: "Success"
            anchors.centerIn: parent
            width: successText.width + 2 * Theme.padding
            height: successText.height + Theme.spacing
            radius: Theme.radius
            color: "#e0203020"
            border.color: Theme.success
            Text {
                id: successText
                anchors.centerIn: parent
                text: "미션 성공"
                color: Theme.success
                font.family: Theme.fontFamilyBold
                font.pixelSize: Theme.fontLarge
                font.bold: true
            }
        }
    }
}
