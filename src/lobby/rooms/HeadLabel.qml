import QtQuick
import Cardroom.Ui

// A column head of a room list.
Label {
    height: parent ? parent.height : 32
    color: Theme.textDim
    font.pixelSize: Theme.fontSmall
    font.bold: true
    horizontalAlignment: Text.AlignHCenter
}
