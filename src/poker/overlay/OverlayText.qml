import QtQuick
import Cardroom.Ui

// The text line of a notice card, under its title.
Text {
    x: parent.emblemSize + 2 * Theme.padding
    y: parent.textTop
    width: parent.width - x - Theme.padding
    color: Theme.money
    font.family: Theme.fontFamilyBold
    font.pixelSize: Theme.fontLarge
    font.bold: true
    elide: Text.ElideLeft
    textFormat: Text.PlainText
}
