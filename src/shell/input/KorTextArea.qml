import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// A field of several lines that takes Korean the same three ways as
// KorTextField; Return breaks the line.
TextEdit {
    id: area

    property string placeholderText
    property bool composing: true

    width: 320
    height: Theme.touchTarget * 3
    padding: Theme.padding
    wrapMode: TextEdit.Wrap
    clip: true
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    color: enabled ? Theme.text : Theme.textDisabled
    selectionColor: Theme.accentPressed
    selectedTextColor: Theme.text
    selectByMouse: true
    activeFocusOnTab: true
    textFormat: TextEdit.PlainText

    GLKorInput {
        objectName: "Composer"
        input: area
        enabled: area.composing
    }

    WebGLKorInputField {
        enabled: area.composing
    }

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.field
        border.width: area.activeFocus ? Theme.focusWidth : Theme.borderWidth
        border.color: area.activeFocus ? Theme.focus : Theme.fieldBorder
    }

    Text {
        objectName: "Placeholder"
        x: area.leftPadding
        y: area.topPadding
        width: area.width - area.leftPadding - area.rightPadding
        text: area.placeholderText
        font: area.font
        color: Theme.textDim
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        visible: !area.length && !area.preeditText
    }
}
