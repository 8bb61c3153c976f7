import QtQuick
import Cardroom.Ui
import Cardroom.Engine
import Cardroom.Shell
import Cardroom.Poker

// A table to deal on: the felt, chips and dealt cards on the 3D stage, nine
// seat panels with their hands, the board's three openings and the
// pocket-pair effect. The test places the 3D anchors and the panels.
Rectangle {
    id: scene

    readonly property bool portrait: height > width

    color: Theme.background

    SpriteArray { packName: "Cards1"; folder: "Cards1" }
    SpriteArray { packName: "CardBack"; folder: "CardBack" }
    SpriteArray { packName: "CardBack2"; folder: "CardBack2" }

    PhysicsWorld { id: physics; objectName: "Physics" }

    BaChipPack {
        id: chipPack
        objectName: "ChipPack"
        totalChip: ["Chips/0_1.png", "Chips/1_10.png", "Chips/2_100.png", "Chips/3_1K.png", "Chips/4_10K.png",
                    "Chips/5_100K.png"].map(f => stage.asset(f))
        chip3dPref: Component {
            Node3D {
                shape: Node3D.Chip
                radius: 0.75
                thickness: 0.22
                edge: stage.asset("ChipEdge/2_100.png")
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

        property string assetBase: ""
        function asset(f) { return assetBase ? assetBase + "/" + f : "" }

        Node3D {
            objectName: "Table"
            layer: -1
            shape: stage.assetBase ? Node3D.Picture : Node3D.Empty
            front: stage.asset("Felt/0_green.png")
            size: Qt.size(48, 27)
            eulerAngles: scene.portrait ? Qt.vector3d(90, 90, 0) : Qt.vector3d(90, 0, 0)
        }
        Node3D { objectName: "Deck"; position: Qt.vector3d(0, 1, 4) }
    }

    component Seat: Item {
        id: seat

        property string nick: ""
        property string money: ""

        objectName: "Seat" + index
        width: 150
        height: 150

        // The seat's panel as the real seat lays out its parts: the avatar
        // (its picture first), the pocket-pair effects and the name box.
        Item {
            objectName: "Avata"
            anchors.fill: parent

            Rectangle {
                property color tint: "white"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 20
                width: 76
                height: 76
                radius: 38
                color: Theme.panel
                border.color: Theme.panelBorder
                border.width: 2
                opacity: tint.a
                Text {
                    anchors.centerIn: parent
                    text: seat.nick.slice(0, 1)
                    color: Theme.text
                    font.family: Theme.fontFamilyBold
                    font.pixelSize: 30
                }
            }
        }

        Item {
            objectName: "HandFx"
            anchors.centerIn: parent
            width: 140
            height: 70
            z: 3
            Repeater {
                model: ["AA", "KK", "QQ", "JJ", "10", "9"]
                Image {
                    required property string modelData
                    objectName: modelData
                    anchors.fill: parent
                    fillMode: Image.PreserveAspectFit
                    source: stage.asset("HandFx/" + modelData + ".png")
                    visible: false
                }
            }
        }

        Item {
            anchors.fill: parent

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: parent.width
                height: 50
                radius: Theme.radius
                color: Theme.panel
                border.color: Theme.panelBorder
                z: 2
                Column {
                    anchors.centerIn: parent
                    width: parent.width - 8
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        text: seat.nick
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: seat.money
                        color: Theme.money
                        font.family: Theme.fontFamilyBold
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                    }
                }
            }
        }

        Row {
            objectName: "OpenCards"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            z: 1
            spacing: -26
            visible: false
            Repeater {
                model: 4
                HandCard {
                    required property int index
                    objectName: "Card" + (index + 1)
                    width: 56
                    height: 80
                }
            }
        }

        Image {
            objectName: "BackCards"
            property color tint: "white"
            property real yScale: 1
            anchors.horizontalCenter: parent.horizontalCenter
            y: 44
            z: 1
            width: 84
            height: 60 * yScale
            fillMode: Image.PreserveAspectFit
            opacity: tint.a * (tint.r + tint.g + tint.b) / 3
            visible: false
        }

        Button {
            objectName: "DieViewButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            z: 4
            text: "카드 보기"
            visible: false
        }
    }

    Repeater {
        objectName: "Seats"
        model: 9
        Seat {}
    }

    component BoardCard: HandCard {
        width: scene.portrait ? 76 : 64
        height: width * 1.4
    }

    CommunityCards {
        objectName: "Board"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: scene.portrait ? 0 : -20
        width: 5 * (scene.portrait ? 82 : 70)
        height: 100

        MnCommunityEvent {
            id: flop
            objectName: "Flop"
            visible: false
            faceDelay: 0.3
            finishDelay: 0.2
            BoardCard { objectName: "1" }
            BoardCard { objectName: "2"; x: scene.portrait ? 82 : 70 }
            BoardCard { objectName: "3"; x: 2 * (scene.portrait ? 82 : 70) }
            HandCard { objectName: "A"; visible: false }
            // Faces turn over as the opening settles.
        }
        MnCommunityEvent {
            id: turn
            objectName: "Turn"
            faceDelay: 0.3
            x: 3 * (scene.portrait ? 82 : 70)
            visible: false
            BoardCard { objectName: "4" }
            HandCard { objectName: "A"; visible: false }
        }
        MnCommunityEvent {
            id: river
            objectName: "River"
            faceDelay: 0.3
            x: 4 * (scene.portrait ? 82 : 70)
            visible: false
            BoardCard { objectName: "5" }
            HandCard { objectName: "A"; visible: false }
        }
    }

    TraceEffect {
        objectName: "TraceEffect"
    }
}
