import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Gostop

// Screen 2, the game table: the Go-Stop table when the room's game is Go-Stop
// or the direct game is on; the poker table otherwise (a placeholder until
// it is built).
Item {
    id: screen
    objectName: "TableScreen"

    SceneMain {
        id: scenes
    }

    readonly property bool gostop: TableKind.isGostop()

    Loader {
        anchors.fill: parent
        active: screen.gostop
        sourceComponent: gostopTable
    }

    Component {
        id: gostopTable
        KTableCtrlPanel {
        }
    }

    Item {
        anchors.fill: parent
        visible: !screen.gostop
        Component.onCompleted: if (!screen.gostop)
            scenes.FadeOut()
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
            Button {
                objectName: "ToLobby"
                anchors.horizontalCenter: parent.horizontalCenter
                text: "로비로 나가기"
                accent: true
                onClicked: scenes.SetLobby()
            }
        }
    }
}
