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
}
