import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// Screen 0, start and login: a placeholder until the login windows are built.
Item {
    id: screen
    objectName: "StartScreen"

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
            text: "카드룸"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            Button {
                objectName: "ToLobby"
                text: "로비로 가기"
                accent: true
                onClicked: scenes.SetLobby()
            }
        }
    }
}
