import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// A single-line field that takes Korean from the keyboard, the system's
// input method and, on a phone or in the browser, the on-screen keyboard.
// `composing: false` leaves the typing to a GLKorInput outside the field.
TextInput {
    id: field

    property bool password: false
    property string placeholderText
    property bool startKor: true
    property bool composing: true

    signal submitted(string text)

    width: 320
    height: Theme.touchTarget
    leftPadding: Theme.padding
    rightPadding: Theme.padding + modeBadge.width
    verticalAlignment: TextInput.AlignVCenter
    clip: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    color: enabled ? Theme.text : Theme.textDisabled
    selectionColor: Theme.accentPressed
    selectedTextColor: Theme.text
    selectByMouse: true
    activeFocusOnTab: true
    echoMode: password ? TextInput.Password : TextInput.Normal
    passwordCharacter: "\u25cf"
    inputMethodHints: password ? (Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText) : Qt.ImhNone

    onAccepted: submitted(text)

    GLKorInput {
        id: composer
        objectName: "Composer"
        input: field
        enabled: field.composing
    }

    WebGLKorInputField {
        startKor: field.startKor
        enabled: field.composing
    }

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.field
        border.width: field.activeFocus ? Theme.focusWidth : Theme.borderWidth
        border.color: field.activeFocus ? Theme.focus : Theme.fieldBorder
    }

    Text {
        objectName: "Placeholder"
        x: field.leftPadding
        width: field.width - field.leftPadding - field.rightPadding
        height: field.height
        text: field.placeholderText
        font: field.font
        color: Theme.textDim
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
        visible: !field.length && !field.preeditText
    }

    // Which mode the keys type in, while typing here.
    Text {
        id: modeBadge
        objectName: "ModeBadge"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.fontNormal * 1.5
        horizontalAlignment: Text.AlignHCenter
        text: composer.korean ? "한" : "A"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        color: Theme.accent
        textFormat: Text.PlainText
        visible: field.activeFocus && field.composing && !field.password
    }
}
