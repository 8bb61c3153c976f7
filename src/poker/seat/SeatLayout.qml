pragma ComponentBehavior: Bound
import QtQuick

// Where the seats of a table sit: anchors "I1".."In" (the seat number counted
// from 1) round the felt, for 3, 6 or 9 seats, wide or upright. Each anchor
// marks the centre of a seat's avatar. Screen seat `mainSlot` (the player's
// own: 1 of 3, 3 of 6, 4 of 9) is at the bottom in the middle; the numbers
// go on round the table to the right. The lowest row leaves the foot of an
// upright screen to the betting menu.
Item {
    id: layout

    required property int seats
    required property bool portrait

    // Fractions of the layout's width and height, by screen seat.
    readonly property var points: {
        if (portrait) {
            if (seats === 3) return [[0.20, 0.31], [0.50, 0.79], [0.80, 0.31]]
            if (seats === 6) return [[0.50, 0.14], [0.16, 0.33], [0.16, 0.60], [0.50, 0.79], [0.84, 0.60], [0.84, 0.33]]
            return [[0.33, 0.13], [0.12, 0.30], [0.12, 0.47], [0.17, 0.645], [0.50, 0.79], [0.83, 0.645], [0.88, 0.47],
                    [0.88, 0.30], [0.67, 0.13]]
        }
        if (seats === 3) return [[0.17, 0.30], [0.50, 0.80], [0.83, 0.30]]
        if (seats === 6) return [[0.50, 0.16], [0.16, 0.27], [0.11, 0.62], [0.50, 0.80], [0.89, 0.62], [0.84, 0.27]]
        return [[0.36, 0.16], [0.12, 0.27], [0.07, 0.56], [0.25, 0.78], [0.50, 0.80], [0.75, 0.78], [0.93, 0.56],
                [0.88, 0.27], [0.64, 0.16]]
    }

    Repeater {
        model: layout.points.length
        Item {
            required property int index
            objectName: "I" + (index + 1)
            x: layout.points[index][0] * layout.width
            y: layout.points[index][1] * layout.height
        }
    }
}
