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
    // Where the screen puts buttons of its own in the player's bar: beside
    // the bar's buttons in landscape, at the top right in portrait.
    readonly property Item barButtons: extraButtons
    // Room the screen keeps under the lists for a piece of its own (the
    // notice line along the bottom edge upright).
    property real bottomInset: 0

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
            // The backdrop shows faintly through the bar.
            color: Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.82)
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
                // Landscape: what the money and the buttons leave, at most 300.
                width: lobby.portrait ? (extraButtons.visible ? extraButtons.x : bar.width) - x - Theme.padding
                                      : Math.max(100, Math.min(300, bar.width * 0.25,
                                                               purse.leftmostButton - x - purse.naturalWidth - 2 * Theme.padding))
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
                // The bar's buttons begin here; the amounts keep clear of them.
                readonly property real leftmostButton: !lobby.portrait && extraButtons.visible ? extraButtons.x : buttons.x
                readonly property real naturalWidth: moneyCaption.implicitWidth + columnSpacing
                                                     + Math.max(money.implicitWidth, save.implicitWidth)
                readonly property real amountRoom: Math.max(40, leftmostButton - x - moneyCaption.width - columnSpacing - Theme.padding)
                Label { id: moneyCaption; text: "보유 머니"; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                Label {
                    id: money
                    objectName: "Money"
                    color: Theme.money
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                    // A large amount shrinks to its room rather than running under the buttons.
                    width: Math.min(implicitWidth, purse.amountRoom)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontSmall
                }
                Label { text: "금고"; color: Theme.textDim; font.pixelSize: Theme.fontSmall }
                Label {
                    id: save
                    objectName: "SaveMoney"
                    color: Theme.text
                    font.pixelSize: Theme.fontNormal
                    width: Math.min(implicitWidth, purse.amountRoom)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontSmall
                }
            }

            // The screen's own buttons (barButtons).
            Row {
                id: extraButtons
                objectName: "BarButtons"
                visible: visibleChildren.length > 0
                x: lobby.portrait ? bar.width - width - Theme.padding : buttons.x - width - Theme.spacing
                y: lobby.portrait ? avatarFrame.y : buttons.y
                spacing: Theme.spacing
            }

            Row {
                id: buttons
                anchors.right: parent.right
                anchors.rightMargin: Theme.padding
                y: lobby.portrait ? purse.y + (purse.height - height) / 2 : (bar.height - height) / 2
                spacing: Theme.spacing
                // Upright, the buttons share the purse's line: each only as wide as its word.
                readonly property real narrowWidth: lobby.portrait ? 64 : Theme.touchTarget * 2
                readonly property real sidePadding: lobby.portrait ? Theme.spacing : Theme.padding
                Button {
                    objectName: "ResolutionButton"
                    text: "해상도"
                    visible: lobby.resolutionChooser !== null && lobby.resolutionChooser.visible
                    leftPadding: buttons.sidePadding
                    rightPadding: buttons.sidePadding
                    implicitWidth: Math.max(implicitContentWidth + 2 * buttons.sidePadding, buttons.narrowWidth)
                    onClicked: lobby.resolutionChooser.WindowOpen()
                }
                Button {
                    objectName: "MenuButton"
                    text: "메뉴"
                    leftPadding: buttons.sidePadding
                    rightPadding: buttons.sidePadding
                    implicitWidth: Math.max(implicitContentWidth + 2 * buttons.sidePadding, buttons.narrowWidth)
                    onClicked: dialogsMenu.visible = !dialogsMenu.visible
                }
                Button {
                    objectName: "ExitButton"
                    text: "종료"
                    leftPadding: buttons.sidePadding
                    rightPadding: buttons.sidePadding
                    implicitWidth: Math.max(implicitContentWidth + 2 * buttons.sidePadding, buttons.narrowWidth)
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
            height: parent.height - y - Theme.padding - lobby.bottomInset

            // The operator's banners are drawn 3.2 times as wide as high.
            WindowBannerPanel {
                id: banner
                width: parent.width
                height: Math.min(parent.height, pictureWidth / 3.2 + dotStrip)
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
