import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Lobby
import Cardroom.Account
import Cardroom.Poker
import Cardroom.Gostop

// Screen 1, the lobby.
Item {
    id: screen
    objectName: "LobbyScreen"

    SceneMain {
        id: scenes
    }
    ButtonClickSounds {}

    LobbyMainPanel {
        id: lobbyPanel
        anchors.fill: parent
        resolutionChooser: resolution
        selfCareDialog: selfCare
        // Upright, the notice line runs along the bottom edge below the lists.
        bottomInset: height > width ? notice.height + Theme.spacing : 0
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

    // The notice line: beside the game tabs in landscape (tabs 4 x 180 wide
    // under a 92-high user bar), along the bottom edge in portrait.
    WindowTopGongjiBar {
        id: notice
        parent: lobbyPanel.barLayer
        readonly property bool portrait: screen.height > screen.width
        x: portrait ? Theme.padding : Theme.padding + 4 * 180 + 4 * Theme.spacing
        y: portrait ? screen.height - height - Theme.spacing : 92 + Theme.spacing
        width: portrait ? screen.width - 2 * Theme.padding : screen.width - x - Theme.padding
        height: 48
    }

    WindowTopMsgPanel {
        z: 5
    }

    // The account dialogs of the lobby's dialogs menu, above the lobby.
    ChargeDlgPanel {}
    OutcomeDlgPanel {}
    PointChangePanel {}
    GiftToDlgPanel {}
    MyReceiptDlgPanel {}
    ShopDlgPanel {}
    NoticeListDlgPanel {}
    NoticeListDlgPanel { eventPage: true }
    QnAListDlgPanel {}
    MyMessageDlgPanel {}
    MyChildrenDlgPanel {}
    GameLogDlgPanel {}
    HallOfFameDlgPanel {}
    SelfCareDlgPanel { id: selfCare }

    // The operators' remove-user dialogs: by nick (F10) and out of the lobby (F2).
    ForceOutUserDlgPanel {}
    LobbyOutUserDlgPanel {}
    // The stored Go-Stop games, for developers: a row opens one in the viewer.
    KMatgoDebugListPanel {
        id: gameLogs
        z: 12
    }
    // In the user bar, with the bar's own buttons.
    Button {
        objectName: "GostopLogButton"
        parent: lobbyPanel.barButtons
        text: "고스톱 기록"
        visible: gameLogs.developer
        onClicked: gameLogs.WindowOpen()
    }
}
