import QtQuick

// The column widths that a room list's heads and rows share. A narrow
// (portrait) list drops the speed and waiting columns and gives the blinds
// and the buy-in, shown on two lines, the room to be read whole.
Row {
    id: cols
    property bool narrow: false
    property bool gPoint: false
    readonly property real inner: width - leftPadding - rightPadding - spacing * (narrow || gPoint ? 4 : 6)
    readonly property real w0: inner * (narrow ? 0.20 : 0.26)
    readonly property real w1: inner * (narrow ? 0.08 : 0.08)
    readonly property real w2: inner * (narrow ? 0.27 : 0.18)
    readonly property real w3: inner * (narrow ? 0.29 : 0.22)
    readonly property real w4: narrow ? 0 : inner * 0.07
    readonly property real w5: narrow ? 0 : inner * 0.06
    readonly property real w6: inner * (narrow ? 0.16 : 0.13)
    leftPadding: 12
    rightPadding: 12
    spacing: 6
}
