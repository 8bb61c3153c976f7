import QtQuick
import QtQuick.Templates as T

// The basic push button. `accent` marks the one main action of a panel.
// Hover, pressed, disabled and keyboard focus each look different.
T.Button {
    id: control

    property bool accent: false

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding, Theme.touchTarget * 2)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding, Theme.touchTarget)
    padding: Theme.padding
    topPadding: Theme.spacing
    bottomPadding: Theme.spacing
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    font.bold: accent

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? Theme.textDisabled : control.accent ? Theme.textOnAccent : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Rectangle {
        radius: Theme.radius
        color: {
            if (!control.enabled) return Theme.controlPressed
            if (control.accent)
                return control.down ? Theme.accentPressed : control.hovered ? Theme.accentHover : Theme.accent
            return control.down ? Theme.controlPressed : control.hovered ? Theme.controlHover : Theme.control
        }
        border.width: control.visualFocus ? Theme.focusWidth : Theme.borderWidth
        border.color: control.visualFocus ? Theme.focus : control.accent ? Theme.accentPressed : Theme.panelBorder
        Behavior on color { ColorAnimation { duration: Theme.fast } }
    }
}
