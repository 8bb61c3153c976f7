import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Lobby

// The lobby: the player's avatar, nick, money and records on top, the
// dialogs menu and exit, the four tabs, and below them the banner or the
// open game list. The buy-in, settings and popup windows lie above it all.
// Lays out for landscape and, when taller than wide, for portrait.
LobbyMain {
    id: lobby
    objectName: "LobbyMain"
    readonly property bool portrait: height > width
    // The screen's resolution chooser; its button shows where the chooser is offered.
    property WindowResolution resolutionChooser: null
    // The public edition's self-care limits: the dialogs menu enables it.
    property Item selfCareDialog: null
    // Where the screen puts its own pieces of the lobby (the notice line,
    // developer buttons): above the lists, below the lobby's windows.
    readonly property Item barLayer: barLayer

    anchors.fill: parent
    userNickText: nick
    moneyText: money
    saveText: save
    winText: winRate
    presentText: present
    avataImg: avatar
    flagImg: flag
    reConnectTournaServer: reconnecting
    bannerPanel: banner
    messageMark: messageMark
    selectorType: 0
    selectorWindow: [holdem, matgo, tourna, sitGo]
    userInfoAttrib: "WinRate"

    SpriteArray { packName: "Avata"; folder: "Avata" }
    SpriteArray { packName: "Flag"; folder: "Flag" }
    SpriteArray { packName: "Felt"; folder: "Felt" }
    SpriteArray { packName: "Cards1"; folder: "Cards1" }
    SpriteArray { packName: "Cards2"; folder: "Cards2" }
    SpriteArray { packName: "Cards3"; folder: "Cards3" }
    SpriteArray { packName: "Cards4"; folder: "Cards4" }
    SpriteArray { packName: "CardBack"; folder: "CardBack" }

    Item {
        id: main
        objectName: "Main"
        anchors.fill: parent

        Backdrop {
            anchors.fill: parent
            wide: lobby.Asset("Backdrop/0_lobby_wide.png")
            upright: lobby.Asset("Backdrop/1_lobby_upright.png")
        }

        // The player's bar.
        Rectangle {
            id: bar
            objectName: "UserBar"
            x: 0
            y: 0
            width: parent.width
            height: lobby.portrait ? 152 : 92
            color: Theme.surface
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Theme.borderWidth
                color: Theme.panelBorder
            }

            Item {
                id: avatarFrame
                objectName: "AvatarFrame"
                x: Theme.padding
                y: Theme.spacing + 2
                width: 72
                height: 72
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Theme.panelRaised
                    border.width: 2
                    border.color: Theme.accent
                }
                Image {
                    id: avatar
                    objectName: "Avatar"
                    anchors.fill: parent
                    anchors.margins: 4
                    fillMode: Image.PreserveAspectFit
                }
                Image {
                    id: flag
                    objectName: "Flag"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.rightMargin: -6
                    width: 30
                    height: 20
                    visible: lobby.useAvatarFlag
                    fillMode: Image.PreserveAspectFit
                }
            }

            Column {
                id: who
                anchors.left: avatarFrame.right
                anchors.leftMargin: Theme.padding
                y: avatarFrame.y + 2
                width: lobby.portrait ? bar.width - x - Theme.padding : Math.min(300, bar.width * 0.25)
                spacing: 4
                Row {
                    width: parent.width
                    spacing: Theme.spacing
                    Label {
                        id: nick
                        objectName: "Nick"
                        width: Math.min(implicitWidth, parent.width - (messageMark.visible ? messageMark.width + Theme.spacing : 0))
                        font.pixelSize: Theme.fontLarge
                        font.bold: true
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        id: messageMark
                        objectName: "MessageMark"
                        visible: false
                        width: mail.implicitWidth + 12
                        height: 22
                        radius: 11
                        anchors.verticalCenter: nick.verticalCenter
                        color: Theme.danger
                        Label {
                            id: mail
                            anchors.centerIn: parent
                            text: "새 쪽지"
                            font.pixelSize: Theme.fontSmall
                            font.bold: true
                        }
                    }
                }
                Label {
                    id: winRate
                    objectName: "WinRate"
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                }
                Label {
                    id: present
                    objectName: "Present"
                    color: Theme.textDim
                    font.pixelSize: Theme.fontSmall
                }
            }

            Grid {
                id: purse
                objectName: "Purse"
                columns: 2
                columnSpacing: Theme.spacing
                rowSpacing: 4
                x: lobby.portrait ? avatarFrame.x : who.x + who.width + Theme.padding
                y: lobby.portrait ? avatarFrame.y + avatarFrame.height + Theme.spacing : (bar.height - height) / 2
                Label { text: "보유 머니"; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                Label {
                    id: money
                    objectName: "Money"
                    color: Theme.money
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                }
                Label { text: "금고"; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                Label {
                    id: save
                    objectName: "SaveMoney"
                    color: Theme.text
                    font.pixelSize: Theme.fontNormal
                }
            }

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: Theme.padding
                y: lobby.portrait ? purse.y + (purse.height - height) / 2 : (bar.height - height) / 2
                spacing: Theme.spacing
                Button {
                    objectName: "ResolutionButton"
                    text: "해상도"
                    visible: lobby.resolutionChooser !== null && lobby.resolutionChooser.visible
                    onClicked: lobby.resolutionChooser.WindowOpen()
                }
                Button {
                    objectName: "MenuButton"
                    text: "메뉴"
                    onClicked: dialogsMenu.visible = !dialogsMenu.visible
                }
                Button {
                    objectName: "ExitButton"
                    text: "종료"
                    onClicked: lobby.PressExit()
                }
            }
        }

        // The tabs.
        Row {
            id: tabs
            objectName: "Tabs"
            x: Theme.padding
            y: bar.height + Theme.spacing
            width: parent.width - 2 * Theme.padding
            spacing: Theme.spacing
            readonly property real tabWidth: lobby.portrait ? (width - 3 * spacing) / 4 : 180
            LobbyTab { id: pokerTab; compact: lobby.portrait; objectName: "PokerTab"; width: tabs.tabWidth; text: "포커"; onClicked: lobby.PressSetSelector(0) }
            LobbyTab { id: matgoTab; compact: lobby.portrait; objectName: "MatgoTab"; width: tabs.tabWidth; text: "맞고"; onClicked: lobby.PressSetSelector(1) }
            LobbyTab { id: tournaTab; compact: lobby.portrait; objectName: "TournaTab"; width: tabs.tabWidth; text: "토너먼트"; onClicked: lobby.PressSetSelector(2) }
            LobbyTab { id: sitGoTab; compact: lobby.portrait; objectName: "SitGoTab"; width: tabs.tabWidth; text: "싯앤고"; onClicked: lobby.PressSetSelector(3) }
        }

        Item {
            id: content
            objectName: "Content"
            x: Theme.padding
            y: tabs.y + tabs.height + Theme.spacing
            width: parent.width - 2 * Theme.padding
            height: parent.height - y - Theme.padding

            // The operator's banners are drawn 3.2 times as wide as high.
            WindowBannerPanel {
                id: banner
                width: parent.width
                height: Math.min(parent.height, width / 3.2)
                anchors.verticalCenter: parent.verticalCenter
            }
            WindowHoldemPanel {
                id: holdem
                anchors.fill: parent
                openButtonLink: pokerTab
            }
            WindowMatgoPanel {
                id: matgo
                anchors.fill: parent
                openButtonLink: matgoTab
            }
            TournamentLobby {
                id: tourna
                anchors.fill: parent
                openButtonLink: tournaTab
                moneyText: money
            }
            SitAndGoLobby {
                id: sitGo
                anchors.fill: parent
                openButtonLink: sitGoTab
            }
        }

        Rectangle {
            id: reconnecting
            objectName: "ReconnectTourna"
            anchors.centerIn: parent
            visible: false
            width: reconnectText.implicitWidth + 2 * Theme.padding
            height: Theme.touchTarget + Theme.padding
            radius: Theme.radius
            color: Theme.panelRaised
            border.width: Theme.borderWidth
            border.color: Theme.panelBorder
            z: 5
            Label {
                id: reconnectText
                anchors.centerIn: parent
                text: "토너먼트 서버에 다시 접속하고 있습니다…"
            }
        }

        Item {
            id: barLayer
            objectName: "BarLayer"
            anchors.fill: parent
            z: 4
        }

        Item {
            objectName: "Dialogs"
            anchors.fill: parent
            z: 10

            DialogsMenu {
                id: dialogsMenu
                lobby: lobby
                anchors.right: parent.right
                anchors.rightMargin: Theme.padding
                y: lobby.portrait ? bar.height - Theme.spacing : bar.height - Theme.spacing
            }
            WindowSetupPanel {
                anchors.fill: parent
            }
        }

        WindowBuyinPanel {
            anchors.fill: parent
            z: 20
        }
        WindowPopupImgPanel {
            anchors.fill: parent
            z: 30
        }
    }
}
