import QtQuick
import Cardroom.Ui

// A lobby tab: opens its game list; its "Check" marks the open one.
Button {
    implicitHeight: Theme.touchTarget + 4
    font.pixelSize: Theme.fontLarge
    TabCheck {}
}
