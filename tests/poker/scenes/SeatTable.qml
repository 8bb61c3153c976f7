import QtQuick
import Cardroom.Ui
import Cardroom.Engine
import Cardroom.Shell
import Cardroom.Poker

// A table to seat players at: the felt and the chips on the 3D stage, the
// seat layouts of 9, 6 and 3 seats, the three seat looks and the card
// template the table hands to its seats, the packs the seats draw from and
// the alert box. The test builds the seats and the chip anchors.
Rectangle {
    id: scene

    readonly property bool portrait: height > width
    property string assetBase: ""
    function asset(f) { return assetBase ? assetBase + "/" + f : "" }

    color: Theme.background

    SpriteArray { packName: "Cards1"; folder: "Cards1" }
    SpriteArray { packName: "CardBack"; folder: "CardBack" }
    SpriteArray { packName: "CardBack2"; folder: "CardBack2" }
    SpriteArray { packName: "Avata"; folder: "Avata" }
    SpriteArray { packName: "Flag"; folder: "Flag" }
    SpriteArray { packName: "BB"; folder: "BB" }
    SpriteArray { packName: "Number"; folder: "Number" }
    ObjectArray {
        packName: "WinFx"
        objects: [winFx]
    }
    Component {
        id: winFx
        SeatWinFx { folder: scene.asset("WinFx") }
    }

    BaBaloonPack {
        objectName: "Balloons"
        normalSpr: ["00_check", "01_bbing", "02_ttadang", "03_quater", "04_half", "05_full", "06_call", "07_die",
                    "08_small", "09_big", "10_allin"].map(f => scene.asset("Balloon/" + f + ".png"))
    }

    PhysicsWorld { id: physics; objectName: "Physics" }

    BaChipPack {
        objectName: "ChipPack"
        totalChip: ["Chips/0_1.png", "Chips/1_10.png", "Chips/2_100.png", "Chips/3_1K.png", "Chips/4_10K.png",
                    "Chips/5_100K.png"].map(f => scene.asset(f))
        chip3dPref: Component {
            Node3D {
                shape: Node3D.Chip
                radius: 0.75
                thickness: 0.22
                edge: scene.asset("ChipEdge/2_100.png")
                RigidBody { world: physics; mass: 0.02 }
            }
        }
    }

    Stage3D {
        id: stage
        objectName: "Stage"
        anchors.fill: parent
        physics: physics
        chipRims: 3
        cameraPosition: scene.portrait ? Qt.vector3d(0, 62, -24) : Qt.vector3d(0, 26, -27)
        cameraTarget: scene.portrait ? Qt.vector3d(0, 0, -2) : Qt.vector3d(0, 0, -2.5)
        fieldOfView: 40

        Node3D {
            objectName: "Table"
            layer: -1
            shape: scene.assetBase ? Node3D.Picture : Node3D.Empty
            front: scene.asset("Felt/0_green.png")
            size: Qt.size(48, 27)
            eulerAngles: scene.portrait ? Qt.vector3d(90, 90, 0) : Qt.vector3d(90, 0, 0)
        }
    }

    Component {
        id: cardPref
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

    // The seats' parent: the table's own area.
    Item {
        id: table
        objectName: "Table"
        anchors.fill: parent

        property var cardPref: cardPref
        property var playerPref: [leftSeat, ownSeat, rightSeat]

        SeatLayout { objectName: "Layout9"; anchors.fill: parent; seats: 9; portrait: scene.portrait }
        SeatLayout { objectName: "Layout6"; anchors.fill: parent; seats: 6; portrait: scene.portrait }
        SeatLayout { objectName: "Layout3"; anchors.fill: parent; seats: 3; portrait: scene.portrait }
    }

    GAlertBoxPanel {
        anchors.fill: parent
        z: 100
    }
}
