import QtQuick
import QtQuick.Templates as T

// An on/off control with its label on the right: a sliding switch, or with
// `box` set a check box. `toggled()` reports a change by the user.
T.AbstractButton {
    id: control

    property bool box: false

    checkable: true
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    spacing: Theme.spacing + 2
    padding: 0
    leftPadding: 0
    rightPadding: text.length > 0 ? Theme.spacing : 0

    implicitWidth: Math.max(Theme.touchTarget, leftPadding + implicitContentWidth + rightPadding)
    implicitHeight: Math.max(Theme.touchTarget, implicitContentHeight + topPadding + bottomPadding)

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal

    indicator: Item {
        x: control.leftPadding
        y: (control.height - height) / 2
        width: control.box ? Theme.indicator : Theme.switchWidth
        height: control.box ? Theme.indicator : Theme.switchHeight

        // switch look
        Rectangle {
            objectName: "Track"
            anchors.fill: parent
            visible: !control.box
            radius: height / 2
            color: !control.enabled ? Theme.controlDisabled : control.checked ? (control.down ? Theme.accentPressed : Theme.accent) : control.hovered ? Theme.controlHover : Theme.control
            border.width: Theme.borderWidth
            border.color: control.checked && control.enabled ? Theme.accentPressed : Theme.panelBorder
            Behavior on color { ColorAnimation { duration: Theme.fast } }

            Rectangle {
                objectName: "Knob"
                width: parent.height - 6
                height: width
                radius: width / 2
                y: 3
                x: control.checked ? parent.width - width - 3 : 3
                color: control.enabled ? Theme.knob : Theme.textDisabled
                Behavior on x { NumberAnimation { duration: Theme.fast; easing.type: Easing.OutCubic } }
            }
        }

        // check box look
        Rectangle {
            objectName: "Box"
            anchors.fill: parent
            visible: control.box
            radius: Theme.radiusSmall
            color: !control.enabled ? Theme.controlDisabled : control.checked ? (control.down ? Theme.accentPressed : Theme.accent) : control.hovered ? Theme.controlHover : Theme.field
            border.width: control.checked ? 0 : Theme.focusWidth
            border.color: control.enabled ? Theme.fieldBorder : Theme.panelBorder
            Behavior on color { ColorAnimation { duration: Theme.fast } }

            Glyph {
                kind: Glyph.Check
                anchors.centerIn: parent
                width: parent.width - 6
                height: width
                visible: control.checked
                color: control.enabled ? Theme.textOnAccent : Theme.textDisabled
            }
        }

        FocusRing {
            shown: control.visualFocus
            baseRadius: control.box ? Theme.radiusSmall : Theme.switchHeight / 2
        }
    }

    contentItem: Text {
        leftPadding: (control.box ? Theme.indicator : Theme.switchWidth) + (control.text.length > 0 ? control.spacing : 0)
        text: control.text
        font: control.font
        color: control.enabled ? Theme.text : Theme.textDisabled
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }
}
