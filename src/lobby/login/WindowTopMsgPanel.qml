import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The top message: a banner under the top edge for three seconds.
WindowTopMsg {
    id: top
    objectName: "TopMsg"
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.top: parent.top
    height: banner.height + 2 * Theme.padding
    text: message

    Item {
        objectName: "Panel"
        anchors.fill: parent
        visible: false

        Rectangle {
            id: banner
            anchors.horizontalCenter: parent.horizontalCenter
            y: Theme.padding
            width: Math.min(parent.width - 2 * Theme.dialogMargin, message.implicitWidth + 4 * Theme.padding)
            height: message.implicitHeight + 2 * Theme.padding
            radius: Theme.radiusLarge
            color: Theme.panelRaised
            border.color: Theme.accent
            border.width: Theme.focusWidth

            Text {
                id: message
                objectName: "TopMsgText"
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.parent.width - 2 * Theme.dialogMargin - 4 * Theme.padding)
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontLarge
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
        }
    }
}
