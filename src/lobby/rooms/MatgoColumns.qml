import QtQml

// The cell widths that the Go-Stop room list's heads and rows share: the
// title, the limits, the stake, the seated players and the enter button.
// A narrow list (a phone) gives the seated players' money the most room.
QtObject {
    property real width: 0
    property bool narrow: false
    readonly property real inner: width - 24 - 3 * 8
    readonly property var shares: narrow ? [0.14, 0.23, 0.15, 0.30, 0.18] : [0.18, 0.32, 0.14, 0.22, 0.14]
    function cell(k) { return inner * shares[k] }
}
