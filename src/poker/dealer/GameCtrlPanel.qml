pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Ui
import Cardroom.Engine
import Cardroom.Shell
import Cardroom.Poker

// The poker table screen: the felt, the chips and the dealt cards on the 3D
// stage seen from the player's chair; the seats round it (9, 6 or 3, wide or
// upright); the board and the pot in the middle; the betting menu, the menu
// strip, the chat line, the tournament overlay and the dialogs above.
GameCtrl {
    id: game
    objectName: "PokerTable"

    readonly property bool portrait: height > width

    anchors.fill: parent
    root3d: stage
    cardPref: cardTemplate
    playerRoots: [layout9, layout6, layout3]
    playerPref: [leftSeat, ownSeat, rightSeat]
    seatLayer: seats
    dealerChipRoot: potAnchors
    chipPack: chipPack
    dealerCtrl: dealer
    betCtrl: betting
    blindUp: overlay
    chatCtrl: chat
    outUserDlg: outUser
    // Turn lengths by game speed (slow, normal, fast), then the tournament's.
    gameTimer: [20, 15, 10, 15]
    sitAndGoTimerIndex: 1
    tournaTimerIndex: 3
    // Upright, the seats stand further from the middle: their chips go further in.
    chipReach: portrait ? 0.62 : 0.72

    SpriteArray { packName: "Cards1"; folder: "Cards1" }
    SpriteArray { packName: "Cards2"; folder: "Cards2" }
    SpriteArray { packName: "Cards3"; folder: "Cards3" }
    SpriteArray { packName: "Cards4"; folder: "Cards4" }
    SpriteArray { packName: "CardBack"; folder: "CardBack" }
    SpriteArray { packName: "CardBack2"; folder: "CardBack2" }
    SpriteArray { packName: "Felt"; folder: "Felt" }
    SpriteArray { packName: "Avata"; folder: "Avata" }
    SpriteArray { packName: "Flag"; folder: "Flag" }
    SpriteArray { packName: "BB"; folder: "BB" }
    SpriteArray { packName: "Number"; folder: "Number" }
    SourdArray { packName: "Sounds"; folder: "Sounds" }
    SourdArray { packName: "Sounds2"; folder: "Sounds2" }
    ObjectArray {
        packName: "WinFx"
        objects: [winFx]
    }
    Component {
        id: winFx
        SeatWinFx { folder: game.Asset("WinFx") }
    }
    AudioSource { objectName: "TableSound" }
    // Which avatars speak with the female voice set.
    AvatarSex { txtFileName: "AvatarSex.txt" }

    BaBaloonPack {
        objectName: "Balloons"
        normalSpr: [game.Asset("Balloon/00_check.png"), game.Asset("Balloon/01_bbing.png"),
            game.Asset("Balloon/02_ttadang.png"),
            game.Asset("Balloon/03_quater.png"), game.Asset("Balloon/04_half.png"),
            game.Asset("Balloon/05_full.png"), game.Asset("Balloon/06_call.png"),
            game.Asset("Balloon/07_die.png"), game.Asset("Balloon/08_small.png"),
            game.Asset("Balloon/09_big.png"), game.Asset("Balloon/10_allin.png")]
    }

    PhysicsWorld { id: physics; objectName: "Physics" }

    BaChipPack {
        id: chipPack
        objectName: "ChipPack"
        totalChip: [game.Asset("Chips/0_1.png"), game.Asset("Chips/1_10.png"),
            game.Asset("Chips/2_100.png"), game.Asset("Chips/3_1K.png"),
            game.Asset("Chips/4_10K.png"), game.Asset("Chips/5_100K.png")]
        chip3dPref: Component {
            Node3D {
                shape: Node3D.Chip
                radius: 0.75
                thickness: 0.22
                edge: game.Asset("ChipEdge/2_100.png")
                RigidBody { world: physics; mass: 0.02 }
            }
        }
    }

    // A screen too small for the table (a short sideways phone, a narrow
    // upright window) shows it whole, laid out at the smallest size it was
    // made for and scaled down to fit.
    readonly property real fit: portrait ? Math.min(1, width / 720, height / 1280) : Math.min(1, width / 1280, height / 720)

    Item {
        id: canvas
        objectName: "Canvas"
        width: game.width / game.fit
        height: game.height / game.fit
        scale: game.fit
        transformOrigin: Item.TopLeft

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: "#0b1a14" }
                GradientStop { position: 0.55; color: Theme.background }
                GradientStop { position: 1; color: "#06100c" }
            }
        }

        Stage3D {
            id: stage
            objectName: "Stage"
            anchors.fill: parent
            physics: physics
            chipRims: 3
            cameraPosition: game.portrait ? Qt.vector3d(0, 62, -24) : Qt.vector3d(0, 26, -27)
            cameraTarget: game.portrait ? Qt.vector3d(0, 0, -2) : Qt.vector3d(0, 0, -2.5)
            fieldOfView: 40

            Node3D {
                id: felt
                objectName: "Table"
                layer: -1
                shape: Node3D.Picture
                front: game.Asset("Felt/0_green.png")
                size: Qt.size(48, 27)
                eulerAngles: game.portrait ? Qt.vector3d(90, 90, 0) : Qt.vector3d(90, 0, 0)
            }
            Node3D { id: deck; objectName: "Deck"; position: Qt.vector3d(0, 1, 4) }

            // The pot's piles, one per betting stage, close together above the
            // board: three in a row, the last two behind them, so that a
            // multiway pot reads as one pot and stays off the board.
            PlayerChipRoot {
                id: potAnchors
                objectName: "PotAnchors"
                // k from -2 to 2: the row is -1..1, then ±2 behind it.
                function spot(k: int): vector3d {
                    const front = game.portrait ? 2.4 : -0.3
                    const across = Math.abs(k) < 2 ? k * 1.7 : k * 0.45
                    return Qt.vector3d(across, 0, front + (Math.abs(k) < 2 ? 0 : 1.5))
                }
                Node3D {
                    objectName: "1"
                    Node3D { objectName: "1"; position: potAnchors.spot(0); LnPlayerChipCtrl {} }
                    Node3D { objectName: "2"; position: potAnchors.spot(1); LnPlayerChipCtrl {} }
                    Node3D { objectName: "3"; position: potAnchors.spot(-1); LnPlayerChipCtrl {} }
                    Node3D { objectName: "4"; position: potAnchors.spot(2); LnPlayerChipCtrl {} }
                    Node3D { objectName: "5"; position: potAnchors.spot(-2); LnPlayerChipCtrl {} }
                }
            }

            // The felt as the bonus event and the table colour address it: a
            // picture whose source is the felt node's face.
            Item {
                objectName: "3DModel"
                visible: false
                Item {
                    objectName: "Table"
                    property url source: felt.front
                    onSourceChanged: felt.front = source
                }
            }
        }

        Component {
            id: cardTemplate
            Node3D {
                shape: Node3D.Picture
                size: Qt.size(1.6, 2.24)
                eulerAngles: Qt.vector3d(-90, 0, 0)
                LnCardCtrl {}
            }
        }
        Component {
            id: leftSeat
            PlayerCtrlPanel { look: 0 }
        }
        Component {
            id: ownSeat
            PlayerCtrlPanel { look: 1 }
        }
        Component {
            id: rightSeat
            PlayerCtrlPanel { look: 2 }
        }

        // The area the seats go round: below the menu strip, above the chat line.
        Item {
            id: area
            anchors.fill: parent
            anchors.topMargin: menu.height
            // Wide, the chat line has the foot of the screen to itself.
            anchors.bottomMargin: game.portrait ? 0 : chat.height + Theme.spacing

            SeatLayout { id: layout9; anchors.fill: parent; seats: 9; portrait: game.portrait }
            SeatLayout { id: layout6; anchors.fill: parent; seats: 6; portrait: game.portrait }
            SeatLayout { id: layout3; anchors.fill: parent; seats: 3; portrait: game.portrait }
        }

        DealerCtrl {
            id: dealer
            objectName: "Dealer"
            anchors.fill: parent
            decPos: deck
            mainMenu: menu

            // The pot, under the board (the piles lie above it).
            Rectangle {
                objectName: "PotBox"
                anchors.horizontalCenter: parent.horizontalCenter
                y: board.y + board.height + Theme.spacing / 2
                width: potRow.implicitWidth + 2 * Theme.padding
                height: 34
                radius: height / 2
                color: Theme.shadow
                border.color: Theme.panelBorder
                visible: dealer.potText !== "" && dealer.potText !== "0"

                Row {
                    id: potRow
                    anchors.centerIn: parent
                    spacing: Theme.spacing
                    Text {
                        text: "POT"
                        color: Theme.textDim
                        font.family: Theme.fontFamilyBold
                        font.pixelSize: Theme.fontSmall
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    Text {
                        objectName: "PotNumber"
                        color: Theme.money
                        font.family: Theme.fontFamilyBold
                        font.pixelSize: Theme.fontNormal
                        font.bold: true
                        textFormat: Text.PlainText
                    }
                }
            }

            // The player's points, asked for after every hand outside Sit&Go
            // and tournaments; shown under the room caption once the answer
            // came, on the table's rim clear of every seat.
            Rectangle {
                objectName: "PointPanel"
                x: Theme.padding
                y: menu.height + Theme.spacing / 2
                width: pointLabel.implicitWidth + Theme.spacing + pointText.implicitWidth + 2 * Theme.padding
                height: 28
                radius: height / 2
                color: Theme.shadow
                border.color: Theme.panelBorder
                visible: false

                Text {
                    id: pointLabel
                    x: Theme.padding
                    anchors.verticalCenter: parent.verticalCenter
                    text: "포인트"
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    textFormat: Text.PlainText
                }
                Text {
                    id: pointText
                    objectName: "TextPnt"
                    anchors.left: pointLabel.right
                    anchors.leftMargin: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.accent
                    font.family: Theme.fontFamilyBold
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    textFormat: Text.PlainText
                }
            }

            component BoardCard: HandCard {
                width: board.cardWidth
                height: board.cardWidth * 1.4
            }

            CommunityCards {
                id: board
                objectName: "Board"
                readonly property real cardWidth: game.portrait ? Math.min(72, canvas.width / 7) : Math.min(70, canvas.height / 10)
                readonly property real step: cardWidth + 6
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                anchors.verticalCenterOffset: game.portrait ? canvas.height * 0.007 : canvas.height * 0.055
                width: 5 * step - 6
                height: cardWidth * 1.4

                MnCommunityEvent {
                    objectName: "Flop"
                    visible: false
                    faceDelay: 0.3
                    finishDelay: 0.2
                    BoardCard { objectName: "1" }
                    BoardCard { objectName: "2"; x: board.step }
                    BoardCard { objectName: "3"; x: 2 * board.step }
                    HandCard { objectName: "A"; visible: false }
                }
                MnCommunityEvent {
                    objectName: "Turn"
                    x: 3 * board.step
                    visible: false
                    faceDelay: 0.3
                    finishDelay: 0.2
                    BoardCard { objectName: "4" }
                    HandCard { objectName: "A"; visible: false }
                }
                MnCommunityEvent {
                    objectName: "River"
                    x: 4 * board.step
                    visible: false
                    faceDelay: 0.3
                    finishDelay: 0.2
                    BoardCard { objectName: "5" }
                    HandCard { objectName: "A"; visible: false }
                }
            }
        }

        // The seats, laid round the table by the start-up.
        Item {
            id: seats
            objectName: "Seats"
            anchors.fill: area
        }

        TraceEffect {
            objectName: "TraceEffect"
            wavEffect: [game.Asset("SceneSounds/pair_AA.wav"),
                game.Asset("SceneSounds/pair_KK.wav"),
                game.Asset("SceneSounds/pair_QQ.wav"),
                game.Asset("SceneSounds/pair_JJ.wav"),
                game.Asset("SceneSounds/pair_10.wav"),
                game.Asset("SceneSounds/pair_9.wav")]
        }

        EventBossShotView {
            anchors.fill: parent
            _3dRoot: stage
        }

        ChatCtrlPanel {
            id: chat
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.spacing
            width: game.portrait ? parent.width - 2 * Theme.spacing : Math.min(520, parent.width * 0.4)
            chatBox: phrases
        }

        BettingPanelView {
            id: betting
            anchors.fill: parent
        }

        LnBlindUpPanel {
            id: overlay
            anchors.fill: parent
            topMargin: menu.height + Theme.spacing
        }

        MainMenuPanel {
            id: menu
            width: parent.width
            addChipRoot: addChips
        }

        ChatBoxPanel { id: phrases; z: 100 }
        AddChipsPanel { id: addChips; z: 100 }
        ManagerMainPanel {
            anchors.right: parent.right
            anchors.top: menu.bottom
            z: 100
            forceOutUserDlg: forceOut
            outUserDlg: outUser
        }
        OutUserDlgPanel { id: outUser; z: 100 }
        ForceOutUserDlgPanel { id: forceOut; z: 100 }
    }
}
