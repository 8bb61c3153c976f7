import QtQuick
import Cardroom.Ui

// One captured group of a seat in the zoom view: its name and the row
// "<group>루트<seat>" that takes the copies.
Row {
    id: row

    required property string group
    required property int seat
    property real cardWidth: 40

    spacing: Theme.spacing

    Text {
        width: 40
        height: Math.round(row.cardWidth * 1.6 * 0.8)
        verticalAlignment: Text.AlignVCenter
        text: row.group
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
    }
    // Copies are scaled to 0.8 about their centre: a negative spacing
    // closes the gaps that leaves.
    Flow {
        objectName: row.group + "루트" + row.seat
        width: row.width - 40 - Theme.spacing
        spacing: -Math.round(row.cardWidth * 0.2)
    }
}
