import QtQuick

// The keyboard focus ring: a bright outline just outside a control's shape,
// visible on every fill, the accent included.
Rectangle {
    objectName: "FocusRing"
    required property bool shown
    required property real baseRadius

    anchors.fill: parent
    anchors.margins: -Theme.focusGap
    radius: baseRadius + Theme.focusGap
    color: "transparent"
    border.width: Theme.focusWidth
    border.color: Theme.focus
    visible: shown
}
