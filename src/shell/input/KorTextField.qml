import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// A single-line field that takes Korean from the keyboard, the system's
// input method and, on a phone or in the browser, the on-screen keyboard.
// `composing: false` leaves the typing to a GLKorInput outside the field.
TextField {
    id: field

    property bool startKor: true
    property bool composing: true

    rightPadding: Theme.padding + (modeBadge.visible ? modeBadge.width : 0)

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

    // Which mode the keys type in, while typing here.
    Text {
        id: modeBadge
        objectName: "ModeBadge"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.fontNormal * 1.5
        horizontalAlignment: Text.AlignHCenter
        text: composer.korean ? "한" : "영"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        font.bold: true
        color: Theme.accent
        textFormat: Text.PlainText
        visible: field.activeFocus && field.composing && !field.password
    }
}
