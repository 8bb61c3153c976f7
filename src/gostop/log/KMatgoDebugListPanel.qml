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
            anchors.fill: parent
            implicitHeight: 480
            contentWidth: width
            Column {
                id: rows
                width: parent.width
                spacing: 2
            }
            Label {
                objectName: "GameLogEmpty"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                topPadding: Theme.padding
                color: Theme.textDim
                text: "저장된 게임 기록이 없습니다."
                visible: rows.visibleChildren.length === 0
            }
        }
    }
}
