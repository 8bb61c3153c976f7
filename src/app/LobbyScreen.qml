import QtQuick
import Cardroom.Shell
import Cardroom.Lobby

// Screen 1, the lobby.
Item {
    id: screen
    objectName: "LobbyScreen"

    SceneMain {
        id: scenes
    }

    LobbyMainPanel {
        anchors.fill: parent
        resolutionChooser: resolution
    }

    WindowResolutionPanel {
        id: resolution
        objectName: "WindowResolution"
        z: 10
    }

    // Login answers, notices and tournament start notices arrive in the lobby too.
    LobbyGlobalWindow {
        objectName: "LobbyGlobalWindow"
    }

    WindowTopGongjiBar {
        anchors.top: parent.top
        anchors.topMargin: Theme.spacing
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width - 2 * Theme.padding, 800)
    }

    WindowTopMsgPanel {
        z: 5
    }
}
