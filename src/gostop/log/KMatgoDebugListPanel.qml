import QtQuick
import Cardroom.Ui
import Cardroom.Gostop

// The stored Go-Stop game logs: one row per game, newest first as the site
// lists them; a row opens the game in the viewer.
KMatgoDebugList {
    id: list
    objectName: "GameLogList"

    anchors.fill: parent
    root: rows
    itemPref: Component {
        Row {
            spacing: Theme.spacing
            height: Theme.touchTarget + Theme.spacing
            Button {
                objectName: "Button"
                width: 260
                anchors.verticalCenter: parent.verticalCenter
            }
            Label {
                objectName: "DateText"
                width: 220
                height: parent.height
                color: Theme.textDim
            }
        }
    }

    DialogFrame {
        objectName: "Window"
        title: "고스톱 게임 기록"
        preferredWidth: 560
        onVisibleChanged: if (visible) forceActiveFocus()
        onClosed: list.PressLobby()

        ScrollView {
            implicitHeight: 480
            Column {
                id: rows
                width: 500
                spacing: 2
            }
        }
    }
}
