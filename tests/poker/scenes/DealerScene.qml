import QtQuick
import Cardroom.Engine
import Cardroom.Poker
import Cardroom.DealerTest

// The dealer's test table: the real start-up, dealer, board and 3D stage
// with seats, menu, overlay and chat that record what they are asked.
Item {
    id: scene

    PhysicsWorld { id: physics }

    BaChipPack {
        id: chipPack
        objectName: "ChipPack"
        chip3dPref: Component {
            Node3D {
                shape: Node3D.Chip
                radius: 0.75
                thickness: 0.22
            }
        }
    }

    Stage3D {
        id: stage
        objectName: "Stage"
        anchors.fill: parent
        physics: physics

        Node3D { objectName: "Table" }
        Node3D { id: deck; objectName: "Deck"; position: Qt.vector3d(0, 1, 4) }
        PlayerChipRoot {
            id: dealerChips
            Node3D {
                objectName: "1"
                Node3D { objectName: "1"; position: Qt.vector3d(0, 0, 5); LnPlayerChipCtrl {} }
                Node3D { objectName: "2"; position: Qt.vector3d(2.4, 0, 5); LnPlayerChipCtrl {} }
                Node3D { objectName: "3"; position: Qt.vector3d(-2.4, 0, 5); LnPlayerChipCtrl {} }
                Node3D { objectName: "4"; position: Qt.vector3d(4.8, 0, 5); LnPlayerChipCtrl {} }
                Node3D { objectName: "5"; position: Qt.vector3d(-4.8, 0, 5); LnPlayerChipCtrl {} }
            }
        }
    }

    SeatLayout { id: nine; anchors.fill: parent; seats: 9; portrait: false }
    SeatLayout { id: six; anchors.fill: parent; seats: 6; portrait: false }
    SeatLayout { id: three; anchors.fill: parent; seats: 3; portrait: false }

    Component {
        id: seatLook
        FakeSeat {
            width: 120
            height: 120
            BaTimer {
                Item { objectName: "Bar1" }
                Item { objectName: "Bar2"; Item {} }
            }
        }
    }

    FakeBetting { id: betting; objectName: "Betting" }
    FakeTableOverlay { id: overlay; objectName: "Overlay" }
    FakeChat { id: chat; objectName: "Chat" }

    GameCtrl {
        objectName: "Game"
        anchors.fill: parent
        root3d: stage
        playerRoots: [nine, six, three]
        playerPref: [seatLook, seatLook, seatLook]
        dealerChipRoot: dealerChips
        chipPack: chipPack
        dealerCtrl: dealer
        betCtrl: betting
        blindUp: overlay
        chatCtrl: chat
        gameTimer: [15, 12, 8, 10]
        sitAndGoTimerIndex: 1
        tournaTimerIndex: 3
    }

    DealerCtrl {
        id: dealer
        objectName: "Dealer"
        anchors.fill: parent
        decPos: deck

        Text { objectName: "PotNumber" }
        Item {
            objectName: "PointPanel"
            visible: false
            Text { objectName: "TextPnt" }
        }
        CommunityCards {
            objectName: "Board"
            MnCommunityEvent {
                objectName: "Flop"
                visible: false
                faceDelay: 0.3
                Item { objectName: "1"; property url source; property color tint }
                Item { objectName: "2"; property url source; property color tint }
                Item { objectName: "3"; property url source; property color tint }
                Item { objectName: "A"; property url source }
            }
            MnCommunityEvent {
                objectName: "Turn"
                visible: false
                faceDelay: 0.3
                Item { objectName: "4"; property url source; property color tint }
                Item { objectName: "A"; property url source }
            }
            MnCommunityEvent {
                objectName: "River"
                visible: false
                faceDelay: 0.3
                Item { objectName: "5"; property url source; property color tint }
                Item { objectName: "A"; property url source }
            }
        }
    }
}
