import QtQuick
import Cardroom.Ui

// One dot of the banner carousel; the current one is lit (and drawn larger).
Rectangle {
    property bool current: false
    width: 10
    height: 10
    radius: 5
    color: current ? Theme.accent : Theme.text
    opacity: 0.85
}
