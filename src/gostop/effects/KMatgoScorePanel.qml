import QtQuick
import Cardroom.Ui
import Cardroom.Gostop

// The score sheet of a finished hand: the result picture, the points by
// group, the penalties and multipliers, the total and the money. It closes
// by itself after a while; 확인 closes it at once.
KMatgoScore {
    id: score
    objectName: "ScoreSheet"

    anchors.fill: parent
    winMarkSpr: ["GoStopResult/win.png", "GoStopResult/lose.png", "GoStopResult/draw.png"]
    z: 60
    // The top of the sheet's card, for the mission result to keep above it.
    readonly property real cardTop: card.y
    readonly property real cardWidth: card.width
    readonly property bool open: sheet.visible

    Item {
        id: sheet
        objectName: "Panel"
        anchors.fill: parent

        readonly property real panelWidth: Math.min(560, width - 4 * Theme.spacing)

        Rectangle {
            anchors.fill: parent
            color: Theme.overlay
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
                onWheel: wheel => wheel.accepted = true
            }
        }

        Rectangle {
            id: card
            objectName: "Card"
            width: sheet.panelWidth
            height: body.height + 2 * Theme.padding
            x: Math.round((sheet.width - width) / 2)
            // Upright, the sheet sits low so that the mission's result, which
            // moves down beside it, stays in view above it.
            y: sheet.height > sheet.width ? sheet.height - height - 4 * Theme.padding
                                          : Math.round((sheet.height - height) / 2)
            radius: Theme.radiusLarge
            color: Theme.panel
            border.width: 2
            border.color: Theme.accentMuted

            Column {
                id: body
                x: Theme.padding
                y: Theme.padding
                width: card.width - 2 * Theme.padding
                spacing: Theme.spacing

                // The result picture: a win mark, or the special ending.
                Item {
                    width: parent.width
                    height: 120
                    Image { objectName: "WinMark"; anchors.centerIn: parent; width: 240; height: 120 }
                    Image {
                        objectName: "Chongtong"
                        anchors.centerIn: parent
                        width: 240
                        height: 120
                        source: score.Asset("GoStopResult/chongtong.png")
                    }
                    Image {
                        objectName: "3Buck"
                        anchors.centerIn: parent
                        width: 240
                        height: 120
                        source: score.Asset("GoStopResult/buck3.png")
                    }
                    Image {
                        objectName: "Nagari"
                        anchors.centerIn: parent
                        width: 240
                        height: 120
                        source: score.Asset("GoStopResult/nagari.png")
                    }
                }

                SheetLine { objectName: "TextScore"; width: body.width; font.pixelSize: Theme.fontNormal }
                SheetLine { objectName: "TextBak"; width: body.width; color: "#ffb199" }
                SheetLine {
                    objectName: "TextTotScore"
                    width: body.width
                    color: Theme.money
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }

                Rectangle { width: body.width; height: 1; color: Theme.panelBorder }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.padding
                    visible: resultScore.text.length > 0
                    SheetLine { text: "점수"; color: Theme.textDim }
                    SheetLine { id: resultScore; objectName: "TextResultScore"; font.bold: true }
                }
                SheetLine { objectName: "TextResultMoney"; width: body.width; color: Theme.money; font.bold: true }

                Button {
                    objectName: "ScoreClose"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: "확인"
                    accent: true
                    onClicked: score.PressClose()
                }
            }
        }
    }
}
