import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Devtools

// One bot row of the load-test screen: the bot's own socket, and on it the
// bot with its number, its id once signed in and the button whose caption is
// its state.
WebSocketClient {
    id: client

    // As many columns as rows of the narrowest width fit.
    readonly property int columns: parent ? Math.max(1, Math.floor((parent.width + Theme.spacing) / (236 + Theme.spacing))) : 1

    width: parent ? Math.floor((parent.width - Theme.spacing * (columns - 1)) / columns) : 236
    height: Theme.touchTarget + Theme.spacing

    TournaCtrl {
        id: bot
        objectName: "TournaCtrl"
        anchors.fill: parent
        text1: idLabel
        text2: rowButton

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: Theme.panel
            border.color: Theme.panelBorder
            border.width: Theme.borderWidth
        }

        // The state at a glance: the caption's colour.
        Rectangle {
            id: mark
            objectName: "StateMark"
            x: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.spacing
            height: width
            radius: width / 2
            color: {
                switch (bot.caption) {
                case "입장됨": return Theme.success
                case "게임입장": return Theme.focus
                case "신청하기": return Theme.accent
                case "--": return Theme.textDim
                default: return Theme.textDisabled
                }
            }
        }

        Label {
            objectName: "Number"
            anchors.left: mark.right
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            width: 34
            text: client.objectName.replace("Bot", "#")
            color: Theme.textDim
            font.pixelSize: Theme.fontSmall
        }

        Label {
            id: idLabel
            objectName: "Text1"
            x: Theme.spacing * 3 + 34
            anchors.verticalCenter: parent.verticalCenter
            width: rowButton.x - x - Theme.spacing
            elide: Text.ElideRight
        }

        Button {
            id: rowButton
            objectName: "Button"
            anchors.right: parent.right
            anchors.rightMargin: Theme.spacing / 2
            anchors.verticalCenter: parent.verticalCenter
            width: 104
            height: Theme.touchTarget - Theme.spacing / 2
            accent: bot.caption === "신청하기" || bot.caption === "게임입장"
            font.pixelSize: Theme.fontSmall
        }
    }
}
