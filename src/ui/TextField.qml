import QtQuick
import QtQuick.Templates as T

// A single-line field. `password` masks what is typed and keeps it out of
// predictions; `digitsOnly` takes digits alone. Enter (Return or the keypad's
// Enter) emits `submitted` with the text.
T.TextField {
    id: control

    property bool password: false
    property bool digitsOnly: false

    signal submitted(string text)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, 240)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset, contentHeight + topPadding + bottomPadding, Theme.touchTarget)
    padding: Theme.spacing
    leftPadding: Theme.padding
    rightPadding: Theme.padding

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    color: enabled ? Theme.text : Theme.textDisabled
    selectionColor: Theme.selection
    selectedTextColor: Theme.text
    placeholderTextColor: Theme.placeholder
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    hoverEnabled: true
    echoMode: password ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u25cf"
    validator: digitsOnly ? digitsValidator : null
    inputMethodHints: password ? (Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase)
                               : digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone

    onAccepted: submitted(text)

    RegularExpressionValidator {
        id: digitsValidator
        regularExpression: /[0-9]*/
    }

    Text {
        objectName: "Placeholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        textFormat: Text.PlainText
        visible: !control.length && !control.preeditText
    }

    background: Rectangle {
        implicitWidth: Theme.controlWidth
        implicitHeight: Theme.touchTarget
        radius: Theme.radius
        color: control.enabled ? Theme.field : Theme.controlDisabled
        border.width: control.activeFocus ? Theme.focusWidth : Theme.borderWidth
        border.color: !control.enabled ? Theme.controlPressed : control.activeFocus ? Theme.focus : control.hovered ? Theme.textDim : Theme.fieldBorder
    }
}
