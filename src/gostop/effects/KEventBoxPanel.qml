import QtQuick
import Cardroom.Ui
import Cardroom.Gostop

// The event banners over the table, and the card banner that shows the
// three cards of a ribbon or bird set under its name.
KEventBox {
    id: events
    objectName: "EventBox"

    anchors.fill: parent
    z: 45

    EventBanner { objectName: "고"; tone: Theme.accent }
    EventBanner { objectName: "스톱"; tone: "#ff8a65" }
    EventBanner { objectName: "싹쓸"; tone: "#7fd3ff"; twoParts: true }
    EventBanner { objectName: "따닥"; tone: "#c5e1a5"; twoParts: true }
    EventBanner { objectName: "설사"; tone: "#ffab91"; twoParts: true }
    EventBanner { objectName: "폭탄"; tone: Theme.danger; twoParts: true }

    Item {
        id: cardBanner
        objectName: "홍단"

        readonly property real cardWidth: Math.min(90, (events.width - 6 * Theme.padding) / 4)

        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.centerIn: parent
            width: cardRow.width + 4 * Theme.padding
            height: setName.height + cardRow.height + 4 * Theme.padding
            radius: Theme.radiusLarge
            color: "#e6f6efe4"
            border.width: 3
            border.color: Theme.accent

            Text {
                id: setName
                objectName: "Text1"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Theme.padding
                font.family: Theme.fontFamilyBold
                font.pixelSize: 48
                font.bold: true
                textFormat: Text.PlainText
            }
            Row {
                id: cardRow
                anchors.horizontalCenter: parent.horizontalCenter
                y: setName.y + setName.height + Theme.padding
                spacing: Theme.spacing
                CardFace { objectName: "1"; cardWidth: cardBanner.cardWidth }
                CardFace { objectName: "2"; cardWidth: cardBanner.cardWidth }
                CardFace { objectName: "3"; cardWidth: cardBanner.cardWidth }
            }
        }
    }
}
