import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// Screen 2, the game table: a placeholder until the tables are built.
Item {
    id: screen
    objectName: "TableScreen"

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
            text: "테이블"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spacing
            Button {
                objectName: "ToLobby"
                text: "로비로 나가기"
                accent: true
                onClicked: scenes.SetLobby()
            }
        }
    }
}
