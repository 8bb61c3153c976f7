import QtQuick
import QtQuick.Templates as T
import Cardroom.Ui

// A card that can be picked: it lifts a little under the pointer and shows
// a gold edge on hover and keyboard focus.
T.AbstractButton {
    id: control

    property url source
    property real cardWidth: 80
    readonly property bool lifted: enabled && (hovered || visualFocus)

    width: cardWidth
    height: Math.round(cardWidth * 1.6)
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    contentItem: Item {
        Image {
            width: control.width
            height: control.height
            y: control.lifted ? -Theme.spacing / 2 : 0
            source: control.source
            fillMode: Image.PreserveAspectFit
            smooth: true
            mipmap: true
            opacity: control.down ? 0.85 : 1
        }
        Rectangle {
            x: -Theme.focusGap
            y: (control.lifted ? -Theme.spacing / 2 : 0) - Theme.focusGap
            width: control.width + 2 * Theme.focusGap
            height: control.height + 2 * Theme.focusGap
            radius: Theme.radius
            color: "transparent"
            border.width: Theme.focusWidth
            border.color: control.visualFocus ? Theme.focus : Theme.accent
            visible: control.lifted
        }
    }
}
