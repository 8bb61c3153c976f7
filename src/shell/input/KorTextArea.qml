import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// A field of several lines that takes Korean the same three ways as
// KorTextField; Return breaks the line.
TextArea {
    id: area

    property bool composing: true

    GLKorInput {
        id: composer
        objectName: "Composer"
        input: area.edit
        enabled: area.composing
    }

    WebGLKorInputField {
        field: area.edit
        enabled: area.composing
    }

    // Which mode the keys type in, while typing here.
    Text {
        objectName: "ModeBadge"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.rightMargin: Theme.scrollBarHit
        anchors.topMargin: Theme.spacing
        text: composer.korean ? "한" : "영"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        color: Theme.accent
        textFormat: Text.PlainText
        visible: area.edit.activeFocus && area.composing
    }
}
