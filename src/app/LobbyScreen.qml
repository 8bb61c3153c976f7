import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// Screen 1, the lobby: a placeholder until the lobby is built.
Item {
    id: screen
    objectName: "LobbyScreen"

    SceneMain {
        id: scenes
    }
    Component.onCompleted: scenes.FadeOut()

    Column {
        anchors.centerIn: parent
        spacing: Theme.padding * 2

        Text {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "로비"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            Button {
                objectName: "ToStart"
                text: "처음으로"
                accent: false
                onClicked: scenes.SetStart()
            }
            Button {
                objectName: "ToTable"
                text: "테이블로"
                accent: true
                onClicked: scenes.SetGame()
            }
        }
    }
}
