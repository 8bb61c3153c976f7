import QtQuick
import Cardroom.Ui

// A drawn background that fills its screen at any window size: the wide
// picture when the screen is wider than high, the upright one otherwise,
// cropped to the window round its middle.
Item {
    id: backdrop
    required property url wide
    required property url upright

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    // Decoded off the main thread, and only once the screen has its size:
    // a picture chosen before that would be the wrong one, decoded in vain.
    Image {
        anchors.fill: parent
        asynchronous: true
        source: backdrop.width <= 0 || backdrop.height <= 0 ? "" : backdrop.width > backdrop.height ? backdrop.wide
                                                                                                     : backdrop.upright
        sourceSize.width: backdrop.width > backdrop.height ? 1920 : 1080
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }
}
