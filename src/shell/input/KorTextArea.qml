import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// A field of several lines that takes Korean the same three ways as
// KorTextField; Return breaks the line.
TextArea {
    id: area

    property bool composing: true

    GLKorInput {
        objectName: "Composer"
        input: area.edit
        enabled: area.composing
    }

    WebGLKorInputField {
        field: area.edit
        enabled: area.composing
    }
}
