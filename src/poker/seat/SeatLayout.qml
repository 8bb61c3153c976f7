pragma ComponentBehavior: Bound
import QtQuick

// Where the seats of a table sit: anchors "I1".."In" (the seat number counted
// from 1) round the felt, for 3, 6 or 9 seats, wide or upright. Each anchor
// marks the centre of a seat's avatar. Screen seat `mainSlot` (the player's
// own: 1 of 3, 3 of 6, 4 of 9) is at the bottom in the middle; the numbers
// go on round the table to the right. The betting menu keeps the bottom right
// of a wide screen and the foot of an upright one: wide, the seats right of the
// player's sit higher up the side; upright, the lowest row stands above it.
Item {
    id: layout

    required property int seats
    required property bool portrait

    // Fractions of the layout's width and height, by screen seat: the seat,
    // then (optionally) the spot of its bets and how the seat shows them.
    readonly property var points: {
        if (portrait) {
            if (seats === 3)
                return [[0.20, 0.25, 0.139, 0.41], [0.50, 0.68, 0.75, 0.689, 1], [0.80, 0.25, 0.861, 0.41]]
            // Upright, the side seats level with the board keep their bets
            // above or below it, and the player's own lie left of the avatar,
            // clear of the hand and the balloon above it.
            if (seats === 6)
                return [[0.50, 0.11, 0.50, 0.29], [0.16, 0.27, 0.17, 0.448], [0.13, 0.62, 0.28, 0.59, 3], [0.50, 0.68, 0.335, 0.684, 1],
                        [0.87, 0.62, 0.80, 0.489, 3], [0.84, 0.27, 0.66, 0.40, 3]]
            return [[0.33, 0.125, 0.39, 0.29, 2], [0.12, 0.265, 0.34, 0.345, 1], [0.12, 0.43, 0.299, 0.434, 2], [0.115, 0.595, 0.34, 0.61, 2], [0.50, 0.69, 0.32, 0.69, 1],
                    [0.885, 0.595, 0.695, 0.616, 3], [0.88, 0.43, 0.701, 0.434, 2], [0.88, 0.265, 0.66, 0.345, 1],
                    [0.67, 0.125, 0.61, 0.29, 2]]
        }
        // Wide, the bets lie beside the board and the pot's row above it, the
        // player's own to the right of the avatar with its label under them.
        // The top row stands low enough for its balloons to clear the menu strip.
        if (seats === 3) return [[0.17, 0.30, 0.297, 0.426], [0.50, 0.80, 0.68, 0.80, 1], [0.83, 0.30, 0.703, 0.426, 2]]
        if (seats === 6)
            return [[0.50, 0.157, 0.64, 0.27, 1], [0.16, 0.27, 0.281, 0.405, 1], [0.11, 0.62, 0.258, 0.642],
                    [0.50, 0.80, 0.68, 0.80, 1], [0.91, 0.48, 0.778, 0.62, 2], [0.78, 0.155, 0.789, 0.405]]
        return [[0.30, 0.155, 0.277, 0.405], [0.12, 0.25, 0.235, 0.48, 1], [0.07, 0.585, 0.145, 0.615, 2],
                [0.25, 0.78, 0.325, 0.69, 1], [0.50, 0.80, 0.68, 0.80, 1], [0.93, 0.49, 0.79, 0.62, 2],
                [0.86, 0.155, 0.76, 0.425, 1], [0.70, 0.16, 0.613, 0.405, 1], [0.50, 0.155, 0.42, 0.40, 2]]
    }

    // The seats that show a hand face up on their outer side, away from the
    // middle: the middle side holds a neighbour or the player's own hand.
    readonly property var handOutward: !portrait && seats === 9 ? [3] : []
    // The seats that show it under their hand name: their bets lie level
    // with the avatar, where the pot they win comes to rest.
    readonly property var handBelow: portrait && seats === 6 ? [2, 4] : []
    // The seats whose bets lie in a square: upright, chips are drawn larger
    // and three stacks side by side would reach a neighbour or the pot.
    readonly property var squareBets: !portrait ? [] : seats === 6 ? [3, 4] : seats === 9 ? [4] : []

    Repeater {
        model: layout.points.length
        Item {
            required property int index
            objectName: "I" + (index + 1)
            // Where the seat's bets lie, when the table's reach towards the
            // middle would put them on the board or a neighbour; (-1, -1) else.
            readonly property point chipAt: layout.points[index].length > 3
                                            ? Qt.point(layout.points[index][2], layout.points[index][3]) : Qt.point(-1, -1)
            // 1: the bet label stands under those bets instead of beside the
            // seat; 2: the dealer and blind marks stand on the seat's outer
            // side; 3: both.
            readonly property int betLook: layout.points[index].length > 4 ? layout.points[index][4] : 0
            readonly property bool handOutward: layout.handOutward.indexOf(index) >= 0
            readonly property bool handBelow: layout.handBelow.indexOf(index) >= 0
            readonly property bool squareBets: layout.squareBets.indexOf(index) >= 0
            x: layout.points[index][0] * layout.width
            y: layout.points[index][1] * layout.height
        }
    }
}
