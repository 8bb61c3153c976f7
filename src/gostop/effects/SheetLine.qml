import QtQuick
import Cardroom.Ui

// A line of the score sheet: plain text, centred, wrapped when narrow.
Text {
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.fontNormal
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.WordWrap
    textFormat: Text.PlainText
    visible: text.length > 0
}
