import QtQuick
import Cardroom.Ui

// One seat's captured cards in the zoom view, a row per group; the rows
// "광루트N", "열끗루트N", "띠루트N", "피루트N" take the copies.
Column {
    id: rows

    required property int seat
    required property string title
    property real cardWidth: 40

    spacing: 4

    Text {
        text: rows.title
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }

    EatGroupRow { group: "광"; seat: rows.seat; width: rows.width; cardWidth: rows.cardWidth }
    EatGroupRow { group: "열끗"; seat: rows.seat; width: rows.width; cardWidth: rows.cardWidth }
    EatGroupRow { group: "띠"; seat: rows.seat; width: rows.width; cardWidth: rows.cardWidth }
    EatGroupRow { group: "피"; seat: rows.seat; width: rows.width; cardWidth: rows.cardWidth }
}
