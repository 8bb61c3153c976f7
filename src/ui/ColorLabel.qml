import QtQuick
import Cardroom.Ui

// A label for texts with colour tags: <color=#FEF2B6>Min</color>. `text` is
// the tagged source, whoever sets it (a binding, or C++ through the "text"
// property); only well-formed colour tags become markup and every other
// character shows as written. Values put into a tagged text go through
// ColorText.escape first.
Item {
    id: label

    property string text
    property alias font: shown.font
    property alias color: shown.color
    property alias wrapMode: shown.wrapMode
    property alias elide: shown.elide
    property alias maximumLineCount: shown.maximumLineCount
    property alias horizontalAlignment: shown.horizontalAlignment
    property alias verticalAlignment: shown.verticalAlignment
    readonly property alias lineCount: shown.lineCount
    readonly property alias truncated: shown.truncated
    readonly property alias styledText: shown.text

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Text {
        id: shown
        anchors.fill: parent
        text: ColorText.toStyled(label.text)
        textFormat: Text.StyledText
        color: label.enabled ? Theme.text : Theme.textDisabled
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontNormal
        verticalAlignment: Text.AlignVCenter
    }
}
