import QtQuick
import QtQuick.Templates as T

// A horizontal or vertical slider. The whole control height is the touch
// target; the track is thin and the filled part shows the value. Arrow keys
// move it by `stepSize` when it has the focus.
T.Slider {
    id: control

    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    padding: (Theme.touchTarget - Theme.knobSize) / 2

    implicitWidth: horizontal ? Theme.controlWidth : Theme.touchTarget
    implicitHeight: horizontal ? Theme.touchTarget : Theme.controlWidth

    background: Rectangle {
        objectName: "Track"
        x: control.horizontal ? control.leftPadding : control.leftPadding + (control.availableWidth - width) / 2
        y: control.horizontal ? control.topPadding + (control.availableHeight - height) / 2 : control.topPadding
        width: control.horizontal ? control.availableWidth : Theme.trackHeight
        height: control.horizontal ? Theme.trackHeight : control.availableHeight
        radius: Theme.trackHeight / 2
        color: Theme.track
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder

        Rectangle {
            objectName: "Fill"
            x: 0
            y: control.horizontal ? 0 : control.visualPosition * parent.height
            width: control.horizontal ? control.visualPosition * parent.width : parent.width
            height: control.horizontal ? parent.height : (1 - control.visualPosition) * parent.height
            radius: parent.radius
            color: control.enabled ? Theme.trackFill : Theme.textDisabled
        }
    }

    handle: Rectangle {
        objectName: "Handle"
        x: control.leftPadding + (control.horizontal ? control.visualPosition * (control.availableWidth - width) : (control.availableWidth - width) / 2)
        y: control.topPadding + (control.horizontal ? (control.availableHeight - height) / 2 : control.visualPosition * (control.availableHeight - height))
        width: Theme.knobSize
        height: Theme.knobSize
        radius: width / 2
        color: !control.enabled ? Theme.textDisabled : control.pressed ? Theme.accentHover : control.hovered ? Theme.knobHover : Theme.knob
        border.width: control.pressed ? 3 : Theme.borderWidth
        border.color: control.enabled ? Theme.accent : Theme.controlPressed
        Behavior on color { ColorAnimation { duration: Theme.fast } }

        FocusRing {
            shown: control.visualFocus
            baseRadius: Theme.knobSize / 2
        }
    }
}
