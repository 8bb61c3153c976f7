import QtQuick
import Cardroom.Ui

// One of the waiting box's three dots, fading in turn after `delay` ms.
Rectangle {
    id: dot

    property bool running: false
    property int delay: 0

    width: 7
    height: 7
    radius: 3.5
    color: Theme.accent

    SequentialAnimation on opacity {
        running: dot.running
        loops: Animation.Infinite
        PauseAnimation { duration: dot.delay }
        NumberAnimation { from: 0.2; to: 1; duration: 300 }
        NumberAnimation { from: 1; to: 0.2; duration: 300 }
        PauseAnimation { duration: 400 - dot.delay }
    }
}
