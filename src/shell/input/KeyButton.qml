import QtQuick
import Cardroom.Ui

import Cardroom.Shell

// One key of the on-screen keyboard: a button carrying its WebKey.
Button {
    id: cap

    property alias key: webKey

    implicitWidth: Theme.touchTarget
    implicitHeight: Theme.touchTarget
    padding: 0
    leftPadding: 0
    rightPadding: 0
    focusPolicy: Qt.NoFocus
    font.pixelSize: Theme.fontLarge

    WebKey {
        id: webKey
    }

    // The latched shift key glows red.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.rgba(webKey.tint.r, webKey.tint.g * 0.2, webKey.tint.b * 0.2, 0.45)
        visible: webKey.tint.g < 1
    }
}
