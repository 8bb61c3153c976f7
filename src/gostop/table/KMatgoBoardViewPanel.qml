import QtQuick
import Cardroom.Ui
import Cardroom.Gostop

// The engine's own board beside the table, in the direct game only: the
// twelve floor slots (a slot's further cards fan out over its first) and the
// top ten cards of the deck.
KMatgoBoardView {
    id: view
    objectName: "BoardView"

    // One long row, for the upright table; else four slots a row over the deck.
    property bool strip: false
    readonly property int columns: strip ? 12 : 4

    debugFloor: slotGrid
    debugDec: deckRow
    width: frame.width
    height: frame.height

    // Loaded off the main thread: the first deal shows twenty-odd of them at once.
    component Mini: Image {
        width: 28
        height: 44
        visible: false
        smooth: true
        mipmap: true
        asynchronous: true
    }
    component SlotMini: Mini {
        required property int place
        required property int columns
        x: (place % columns) * 52
        y: Math.floor(place / columns) * 56
        Mini { x: 7; y: 3 }
        Mini { x: 14; y: 6 }
        Mini { x: 21; y: 9 }
    }
    component Caption: Text {
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }

    Rectangle {
        id: frame
        width: content.width + 2 * Theme.spacing
        height: content.height + 2 * Theme.spacing
        radius: Theme.radius
        color: "#90000000"
        border.color: Theme.panelBorder

        Grid {
            id: content
            x: Theme.spacing
            y: Theme.spacing
            columns: view.strip ? 2 : 1
            spacing: Theme.spacing
            Column {
                spacing: 4
                Caption {
                    text: "엔진 보드"
                }
                // Slots keep their places: an empty one is hidden, not closed up.
                Item {
                    id: slotGrid
                    objectName: "DebugFloor"
                    width: view.columns * 52 - 24 + 21
                    height: Math.ceil(12 / view.columns) * 56 - 12 + 9
                    SlotMini { place: 0; columns: view.columns }
                    SlotMini { place: 1; columns: view.columns }
                    SlotMini { place: 2; columns: view.columns }
                    SlotMini { place: 3; columns: view.columns }
                    SlotMini { place: 4; columns: view.columns }
                    SlotMini { place: 5; columns: view.columns }
                    SlotMini { place: 6; columns: view.columns }
                    SlotMini { place: 7; columns: view.columns }
                    SlotMini { place: 8; columns: view.columns }
                    SlotMini { place: 9; columns: view.columns }
                    SlotMini { place: 10; columns: view.columns }
                    SlotMini { place: 11; columns: view.columns }
                }
            }
            Column {
                spacing: 4
                Caption {
                    text: "덱"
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
}
