import QtQuick
import Cardroom.Ui
import Cardroom.Devtools

// The connection test screen of the developer program: the socket demo's
// last received text on top, the empty test component below it.
Rectangle {
    id: screen
    objectName: "ConnectionTest"
    width: 960
    height: 540
    color: Theme.background

    Column {
        anchors.fill: parent
        anchors.margins: Theme.padding * 2
        spacing: Theme.padding

        Text {
            text: "WebSocketDemo · " + demo.address
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontNormal
            textFormat: Text.PlainText
        }

        Rectangle {
            width: parent.width
            height: 260
            radius: Theme.radius
            color: Theme.panel
            border.color: Theme.panelBorder
            border.width: Theme.borderWidth

            WebSocketDemo {
                id: demo
                objectName: "WebSocketDemo"
                anchors.fill: parent
                status: statusLabel

                Text {
                    id: statusLabel
                    objectName: "Status"
                    anchors.fill: parent
                    anchors.margins: Theme.padding
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontNormal
                    wrapMode: Text.WrapAnywhere
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
            }
        }

        WebTest {
            id: webTest
            objectName: "WebTest"
            width: parent.width
            height: Theme.touchTarget
            debugText: debugLabel

            Row {
                spacing: Theme.padding

                Button {
                    objectName: "Connect"
                    text: "접속"
                    onClicked: webTest.PressConnect()
                }

                Text {
                    id: debugLabel
                    objectName: "DebugText"
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    textFormat: Text.PlainText
                }
            }
        }
    }
}
