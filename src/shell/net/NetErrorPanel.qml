import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// The net-error panel over the current screen: set as the manager's
// netErrorPanel, whose first child it shows when the main channel is lost.
// Its button restarts the client at the start screen.
Item {
    id: holder
    objectName: "NetError"

    required property WebSocketClientMgr manager

    Item {
        objectName: "NetErrorPanel"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: Theme.overlay
            // The screen underneath takes no input while the connection is gone.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
            }
        }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.padding, 520)
            height: column.implicitHeight + 2 * Theme.padding
            radius: Theme.radiusLarge
            color: Theme.panel
            border.color: Theme.danger
            border.width: Theme.borderWidth

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.padding

                Text {
                    objectName: "NetErrorMessage"
                    width: parent.width
                    topPadding: Theme.padding
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontNormal
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                    text: holder.manager.reconnectFailed ? "서버에 접속할 수 없습니다.\n잠시 후 다시 접속해 주세요."
                                                         : "서버와의 연결이 끊어졌습니다.\n다시 접속해 주세요."
                }

                Button {
                    objectName: "NetErrorReLogin"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: holder.manager.reconnecting ? "접속 중…" : "다시 접속"
                    enabled: !holder.manager.reconnecting
                    accent: true
                    onClicked: holder.manager.PressNetErrorReLogin()
                }
            }
        }
    }
}
