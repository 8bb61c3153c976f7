import QtQuick

// A single-line field. `password` masks what is typed and keeps it out of
// predictions; `digitsOnly` takes digits alone. Enter (Return or the keypad's
// Enter) emits `submitted` with the text.
//
// Built on a plain TextInput: the template field keeps a copy of each press
// for press-and-hold and loses it when a surrounding list takes over the drag.
TextInput {
    id: control

    property bool password: false
    property bool digitsOnly: false
    property string placeholderText

    signal submitted(string text)

    width: Theme.controlWidth
    topPadding: Math.max(Theme.spacing, (Theme.touchTarget - contentHeight) / 2)
    bottomPadding: topPadding
    leftPadding: Theme.padding
    rightPadding: Theme.padding
    clip: true

    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    color: enabled ? Theme.text : Theme.textDisabled
    selectionColor: Theme.selection
    selectedTextColor: Theme.text
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    activeFocusOnTab: true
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

    HoverHandler {
        id: hover
    }

    // Children below zero draw under the text.
    Rectangle {
        z: -1
        anchors.fill: parent
        radius: Theme.radius
        color: control.enabled ? Theme.field : Theme.controlDisabled
        border.width: control.activeFocus ? Theme.focusWidth : Theme.borderWidth
        border.color: !control.enabled ? Theme.controlPressed : control.activeFocus ? Theme.focus : hover.hovered ? Theme.textDim : Theme.fieldBorder
    }

    Text {
        objectName: "Placeholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        font: control.font
        color: Theme.placeholder
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        visible: !control.length && !control.preeditText
    }
}
