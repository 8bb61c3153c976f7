import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker
import Cardroom.Gostop

// Screen 2, the game table: the Go-Stop table when the room's game is Go-Stop
// or the direct game is on; the poker table otherwise.
Item {
    id: screen
    objectName: "TableScreen"

    SceneMain {
        id: scenes
    }
    ButtonClickSounds {}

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

    Loader {
        anchors.fill: parent
        active: !screen.gostop
        sourceComponent: pokerTable
    }

    Component {
        id: pokerTable
        GameCtrlPanel {
        }
    }
}
