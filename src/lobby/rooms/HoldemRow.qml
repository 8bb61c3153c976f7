import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// A poker room row: title, seats, blinds (and ante), buy-in, speed, waiting
// players and one mark per seated player. The whole row is its enter button.
DefaultHoldemRoomBoard {
    id: row
    readonly property bool narrow: width < 700

    // Rows are made under the list's column and take its width.
    width: parent ? parent.width : 0
    height: narrow ? 68 : 54
    itemName: ["Title", "Slot", "Blind", "Buyin", "Speed", "Wait", "Player"]
    item: [title, slot, blind, buyin, speed, wait, player]

    RoomRowButton {
        objectName: "Enter"
        anchors.fill: parent
    }

    RoomColumns {
        id: cols
        objectName: "Cells"
        anchors.fill: parent
        narrow: row.narrow

        Label {
            id: title
            objectName: "Title"
            width: cols.w0
            height: parent.height
            elide: Text.ElideRight
            font.bold: true
            // Upright, a long title takes a second line before it is cut.
            wrapMode: row.narrow ? Text.Wrap : Text.NoWrap
            maximumLineCount: row.narrow ? 2 : 1
        }
        Label {
            id: slot
            objectName: "Slot"
            width: cols.w1
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
        }
        Label {
            id: blind
            objectName: "Blind"
            width: cols.w2
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: row.narrow ? Theme.fontSmall : Theme.fontNormal
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
        // The buy-in's limits as the room sends them ("min/max"); a narrow
        // row shows them on two lines, the maximum under the minimum.
        Item {
            objectName: "BuyinCell"
            width: cols.w3
            height: parent.height
            Label {
                id: buyin
                objectName: "Buyin"
                anchors.fill: parent
                opacity: 0
            }
            Label {
                objectName: "Shown"
                anchors.fill: parent
                text: row.narrow ? buyin.text.replace("/", "/\n") : buyin.text
                horizontalAlignment: Text.AlignHCenter
                color: Theme.money
                font.pixelSize: row.narrow ? Theme.fontSmall : Theme.fontNormal
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }
        }
        Label {
            id: speed
            objectName: "Speed"
            width: cols.w4
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            visible: !row.narrow
        }
        Label {
            id: wait
            objectName: "Wait"
            width: cols.w5
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            visible: !row.narrow
        }
        Item {
            objectName: "PlayerCell"
            width: cols.w6
            height: parent.height
            SeatMarks {
                id: player
                objectName: "Player"
                anchors.centerIn: parent
                markSize: row.narrow ? 5 : 10
                spacing: row.narrow ? 1 : 3
            }
        }
    }
}
