import QtQuick
import Cardroom.Shell
import Cardroom.Lobby
import Cardroom.Account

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

    // The account dialogs of the lobby's dialogs menu, above the lobby.
    ChargeDlgPanel {}
    OutcomeDlgPanel {}
    PointChangePanel {}
    GiftToDlgPanel {}
    MyReceiptDlgPanel {}
    ShopDlgPanel {}
}
