import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// A poker room row of the G-point edition: title, occupancy with FULL or
// PLAY, blinds, buy-in and G-points. The whole row is its enter button.
CorvalisRoomBoard {
    id: row
    readonly property bool narrow: width < 700

    // Rows are made under the list's column and take its width.
    width: parent ? parent.width : 0
    height: narrow ? 60 : 54
    itemName: ["Title", "Slot", "Blind", "Buyin", "Gpoint"]
    item: [title, slot, blind, buyin, gpoint]

    RoomRowButton {
        objectName: "Enter"
        anchors.fill: parent
    }

    RoomColumns {
        id: cols
        objectName: "Cells"
        anchors.fill: parent
        narrow: row.narrow
        gPoint: true

        Label {
            id: title
            objectName: "Title"
            width: cols.w0
            height: parent.height
            elide: Text.ElideRight
            font.bold: true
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
        Label {
            id: buyin
            objectName: "Buyin"
            width: cols.w3
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            color: Theme.money
            font.pixelSize: row.narrow ? Theme.fontSmall : Theme.fontNormal
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }
        Label {
            id: gpoint
            objectName: "Gpoint"
            width: cols.w6
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            color: Theme.accent
        }
    }
}
