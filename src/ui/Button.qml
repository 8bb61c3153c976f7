import QtQuick
import QtQuick.Templates as T

// The basic push button. `accent` marks the one main action of a panel; a
// checkable button shows its checked state (tabs, page buttons) with an
// accent edge. Hover, pressed, disabled and keyboard focus each look different.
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
    font.bold: accent || checked

    contentItem: Text {
        text: control.text
        font: control.font
        color: !control.enabled ? Theme.textDisabled : control.accent ? Theme.textOnAccent : control.checked ? Theme.accentHover : Theme.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Rectangle {
        radius: Theme.radius
        color: {
            if (!control.enabled) return control.accent ? Theme.accentMuted : Theme.controlDisabled
            if (control.accent)
                return control.down ? Theme.accentPressed : control.hovered ? Theme.accentHover : Theme.accent
            if (control.down) return Theme.controlPressed
            if (control.checked) return Theme.rowSelected
            return control.hovered ? Theme.controlHover : Theme.control
        }
        border.width: control.checked && !control.accent ? Theme.focusWidth : Theme.borderWidth
        border.color: {
            if (!control.enabled) return Theme.controlPressed
            if (control.accent) return Theme.accentPressed
            return control.checked ? Theme.accent : Theme.panelBorder
        }
        Behavior on color { ColorAnimation { duration: Theme.fast } }

        FocusRing {
            shown: control.visualFocus
            baseRadius: Theme.radius
        }
    }
}
