import QtQuick
import Cardroom.Ui

// A lobby tab: opens its game list; its "Check" marks the open one. A
// compact tab (portrait) keeps its caption whole in a quarter of a phone.
Button {
    property bool compact: false
    implicitHeight: Theme.touchTarget + 4
    leftPadding: compact ? 4 : Theme.padding
    rightPadding: compact ? 4 : Theme.padding
    font.pixelSize: compact ? Theme.fontNormal : Theme.fontLarge
    TabCheck {}
}
