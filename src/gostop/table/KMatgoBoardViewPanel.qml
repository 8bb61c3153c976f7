import QtQuick
import Cardroom.Ui
import Cardroom.Gostop

// The engine's own board beside the table, in the direct game only: the
// twelve floor slots (a slot's further cards fan out over its first) and the
// top ten cards of the deck.
KMatgoBoardView {
    id: view
    objectName: "BoardView"

    debugFloor: slotGrid
    debugDec: deckRow
    width: frame.width
    height: frame.height

    component Mini: Image {
        width: 28
        height: 44
        visible: false
        smooth: true
        mipmap: true
    }
    component SlotMini: Mini {
        Mini { x: 7; y: 3 }
        Mini { x: 14; y: 6 }
        Mini { x: 21; y: 9 }
    }

    Rectangle {
        id: frame
        width: content.width + 2 * Theme.spacing
        height: content.height + 2 * Theme.spacing
        radius: Theme.radius
        color: "#90000000"
        border.color: Theme.panelBorder

        Column {
            id: content
            x: Theme.spacing
            y: Theme.spacing
            spacing: 4
            Text {
                text: "엔진 보드"
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            // Slots keep their places: an empty one is hidden, not closed up.
            Item {
                id: slotGrid
                objectName: "DebugFloor"
                width: 4 * 52 - 24
                height: 3 * 56 - 12
                SlotMini { x: 0; y: 0 }
                SlotMini { x: 52; y: 0 }
                SlotMini { x: 104; y: 0 }
                SlotMini { x: 156; y: 0 }
                SlotMini { x: 0; y: 56 }
                SlotMini { x: 52; y: 56 }
                SlotMini { x: 104; y: 56 }
                SlotMini { x: 156; y: 56 }
                SlotMini { x: 0; y: 112 }
                SlotMini { x: 52; y: 112 }
                SlotMini { x: 104; y: 112 }
                SlotMini { x: 156; y: 112 }
            }
            Text {
                text: "덱"
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontSmall
            }
            Row {
                id: deckRow
                objectName: "DebugDec"
                spacing: -10
                Mini {}
                Mini {}
                Mini {}
                Mini {}
                Mini {}
                Mini {}
                Mini {}
                Mini {}
                Mini {}
                Mini {}
            }
        }
    }
}
