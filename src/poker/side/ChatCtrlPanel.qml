import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker

// The chat line along the bottom of the table: the on/off toggle, the quick
// phrases, and the field with its send button. Enter in the field sends.
ChatCtrl {
    id: chat
    objectName: "ChatCtrl"
    implicitHeight: Theme.touchTarget + 2 * Theme.spacing
    implicitWidth: 560
    chatButton: toggle
    chatButtonText: toggle
    chatFieldNormal: field
    chatFieldGL: fieldGL
    chatPanel: line

    Rectangle {
        objectName: "ChatRoot"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.shadow

        Row {
            x: Theme.spacing
            y: Theme.spacing
            width: parent.width - 2 * Theme.spacing
            spacing: Theme.spacing

            Button {
                id: toggle
                objectName: "ChatToggle"
                width: 104
                text: "채팅끄기"
                checked: !chat.chatOn
                onClicked: chat.PressChatEnable()
            }

            Row {
                id: line
                objectName: "ChatPanel"
                width: parent.width - toggle.width - Theme.spacing
                spacing: Theme.spacing

                Button {
                    id: quick
                    objectName: "ChatQuick"
                    width: 72
                    text: "문구"
                    visible: chat.chatBox !== null
                    onClicked: if (chat.chatBox) chat.chatBox.WindowOpne()
                }
                Item {
                    width: line.width - send.width - (quick.visible ? quick.width + Theme.spacing : 0) - Theme.spacing
                    height: Theme.touchTarget
                    KorTextField {
                        id: field
                        objectName: "ChatField"
                        anchors.fill: parent
                        placeholderText: "채팅 입력"
                        maximumLength: 60
                        onAccepted: chat.InputValueChanged()
                    }
                    KorTextField {
                        id: fieldGL
                        objectName: "ChatFieldGL"
                        anchors.fill: parent
                        placeholderText: "채팅 입력"
                        maximumLength: 60
                        visible: false
                        onAccepted: chat.PressSendGL()
                    }
                }
                Button {
                    id: send
                    objectName: "ChatSend"
                    width: 72
                    text: "전송"
                    accent: true
                    onClicked: chat.PressSend()
                }
            }
        }
    }
}
