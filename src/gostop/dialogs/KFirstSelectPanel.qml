import QtQuick
import Cardroom.Ui
import Cardroom.Gostop

// The first pick: four face-down cards in the middle of the table; the
// player taps one, both picks turn over, and the first player's mark shows
// by the seat that plays first (the player's below, the opponent's above).
KFirstSelect {
    id: pick
    objectName: "FirstSelect"

    readonly property real cardWidth: Math.max(56, Math.min(96, (width - 8 * Theme.padding) / 5))

    anchors.fill: parent
    cardBack: "GoStop/back.png"
    z: 40

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent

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

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: cards.top
            anchors.bottomMargin: Theme.padding * 2
            text: "선 정하기: 한 장을 고르세요"
            color: Theme.text
            font.family: Theme.fontFamilyBold
            font.pixelSize: Theme.fontLarge
            font.bold: true
            textFormat: Text.PlainText
        }

        // The cards lie loose, not in a layout, so that a revealed card can
        // leave its home place.
        Item {
            id: cards
            objectName: "Cards"
            width: 4 * pick.cardWidth + 3 * Theme.padding * 1.5
            height: Math.round(pick.cardWidth * 1.6)
            anchors.centerIn: parent

            CardButton {
                objectName: "1"
                cardWidth: pick.cardWidth
                x: 0 * (pick.cardWidth + Theme.padding * 1.5)
                onClicked: pick.PressCard(0)
            }
            CardButton {
                objectName: "2"
                cardWidth: pick.cardWidth
                x: 1 * (pick.cardWidth + Theme.padding * 1.5)
                onClicked: pick.PressCard(1)
            }
            CardButton {
                objectName: "3"
                cardWidth: pick.cardWidth
                x: 2 * (pick.cardWidth + Theme.padding * 1.5)
                onClicked: pick.PressCard(2)
            }
            CardButton {
                objectName: "4"
                cardWidth: pick.cardWidth
                x: 3 * (pick.cardWidth + Theme.padding * 1.5)
                onClicked: pick.PressCard(3)
            }
        }

        Image {
            objectName: "First0"
            source: pick.Asset("Mark/선.png")
            width: 72
            height: 72
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: cards.bottom
            anchors.topMargin: Theme.padding * 2
        }
        Image {
            objectName: "First1"
            source: pick.Asset("Mark/선.png")
            width: 72
            height: 72
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: cards.top
            anchors.bottomMargin: Theme.padding * 2 + Theme.fontLarge * 2
        }
    }
}
