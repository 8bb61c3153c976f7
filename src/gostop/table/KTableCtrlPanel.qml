import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker
import Cardroom.Gostop

// The Go-Stop table screen: the felt, the floor slots around the deck, the
// two seats, the menu strip and, in the direct game, the local engine with
// its start button. The table is laid out in fixed units (wide 1280 × 720,
// upright 720 × 1280) and scaled to the window.
KTableCtrl {
    id: table
    objectName: "GostopTable"

    readonly property bool portrait: height > width

    anchors.fill: parent
    kCardPref: cardTemplate

    SpriteArray {
        packName: "Cards"
        folder: "Cards"
    }
    SpriteArray {
        packName: "Mark"
        folder: "Mark"
    }
    SpriteArray {
        packName: "CardMark"
        folder: "CardMark"
    }
    SpriteArray {
        packName: "Avata"
        folder: "Avata"
    }
    SpriteArray {
        packName: "GoStop"
        folder: "GoStop"
    }
    AudioSource {
        objectName: "TableSound"
    }

    Component {
        id: cardTemplate
        KCardCtrlCard {
        }
    }

    // The blanket the game is played on, wide or upright: it fills the
    // window round the table's units, whatever the window's shape.
    Rectangle {
        anchors.fill: parent
        color: "#16271e"
    }
    Image {
        anchors.fill: parent
        source: TableKind.asset(table.portrait ? "Blanket/1_upright.png" : "Blanket/0_wide.png")
        fillMode: Image.PreserveAspectCrop
        smooth: true
    }

    // Effects: each removes itself when it has played.
    component Fx: Item {
        property real life: 0.5
        width: 2
        height: 2
        AutoDestroy {
            liftTime: parent.life
        }
    }
    Component {
        id: hitFx
        Fx {
            life: 0.3
            Rectangle {
                id: flash
                anchors.centerIn: parent
                width: 70
                height: 70
                radius: 35
                color: "#fff6d0"
                NumberAnimation on opacity  {
                    from: 0.9
                    to: 0
                    duration: 300
                }
                NumberAnimation on scale  {
                    from: 0.4
                    to: 1.4
                    duration: 300
                }
            }
        }
    }
    Component {
        id: bombFx
        Fx {
            life: 0.6
            Rectangle {
                anchors.centerIn: parent
                width: 160
                height: 160
                radius: 80
                color: "#ff8a2a"
                border.color: "#ffe08a"
                border.width: 8
                NumberAnimation on opacity  {
                    from: 0.9
                    to: 0
                    duration: 600
                }
                NumberAnimation on scale  {
                    from: 0.3
                    to: 1.5
                    duration: 600
                }
            }
        }
    }
    Component {
        id: sparkleFx
        Fx {
            life: 0.5
            Text {
                anchors.centerIn: parent
                text: "✦"
                color: Theme.accent
                font.pixelSize: 40
                NumberAnimation on opacity  {
                    from: 1
                    to: 0
                    duration: 500
                }
                NumberAnimation on rotation  {
                    from: 0
                    to: 120
                    duration: 500
                }
            }
        }
    }
    Component {
        id: unusedFx
        Fx {
            life: 0
        }
    }
    Component {
        id: sideFx
        Fx {
            life: 0.3
            Rectangle {
                anchors.centerIn: parent
                height: 6
                radius: 3
                color: "#ffffff"
                NumberAnimation on opacity  {
                    from: 0.9
                    to: 0
                    duration: 300
                }
                NumberAnimation on width  {
                    from: 20
                    to: 90
                    duration: 300
                }
            }
        }
    }
    Component {
        id: floorEventFx
        Fx {
            life: 1.2
            Image {
                anchors.centerIn: parent
                width: 48
                height: 48
                source: TableKind.asset("Mark/똥2.png")
                smooth: true
                NumberAnimation on scale  {
                    from: 0.2
                    to: 1.2
                    duration: 400
                }
            }
        }
    }
    Component {
        id: streakFx
        Fx {
            life: 0.25
            Rectangle {
                anchors.right: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: 120
                height: 10
                radius: 5
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop {
                        position: 0
                        color: "#00ffffff"
                    }
                    GradientStop {
                        position: 1
                        color: "#a0ffffff"
                    }
                }
                NumberAnimation on opacity  {
                    from: 1
                    to: 0
                    duration: 250
                }
            }
        }
    }

    KTablePostions {
        id: layout
        objectName: "Layout"

        width: table.portrait ? 720 : 1280
        height: table.portrait ? 1280 : 720
        anchors.centerIn: parent
        // The menu strip (taller on a narrow upright screen, with the room's
        // caption under its buttons) must clear the table's top: upright the
        // upper seat box, 72 units down; wide the upper seat's pile counts,
        // 54 units down. The table shrinks and moves down as needed.
        readonly property real upperSeatTop: table.portrait ? 72 : 54
        scale: Math.min(table.width / width, table.height / height,
                        (table.height - menuBar.height) / (height - upperSeatTop))
        anchors.verticalCenterOffset: Math.max(0, menuBar.height - upperSeatTop * scale - (table.height - height * scale) / 2)
        cardPref: cardTemplate
        effects: [hitFx, bombFx, sparkleFx, unusedFx, sideFx, floorEventFx, streakFx]

        // Upright: three rows of four around the deck; wide: two rows of six.
        readonly property var floorAt: table.portrait ? [Qt.point(90, 470), Qt.point(210, 470), Qt.point(510, 470), Qt.point(630, 470), Qt.point(90, 730), Qt.point(210, 730), Qt.point(510, 730), Qt.point(630, 730), Qt.point(90, 600), Qt.point(210, 600), Qt.point(510, 600), Qt.point(630, 600)] : [Qt.point(410, 300), Qt.point(520, 300), Qt.point(760, 300), Qt.point(870, 300), Qt.point(410, 425), Qt.point(520, 425), Qt.point(760, 425), Qt.point(870, 425), Qt.point(300, 300), Qt.point(980, 300), Qt.point(300, 425), Qt.point(980, 425)]
        readonly property point deckAt: table.portrait ? Qt.point(360, 600) : Qt.point(640, 362)

        FloorSlot {
            id: floor0
            objectName: "Floor0"
            at: layout.floorAt[0]
        }
        FloorSlot {
            id: floor1
            objectName: "Floor1"
            at: layout.floorAt[1]
        }
        FloorSlot {
            id: floor2
            objectName: "Floor2"
            at: layout.floorAt[2]
        }
        FloorSlot {
            id: floor3
            objectName: "Floor3"
            at: layout.floorAt[3]
        }
        FloorSlot {
            id: floor4
            objectName: "Floor4"
            at: layout.floorAt[4]
        }
        FloorSlot {
            id: floor5
            objectName: "Floor5"
            at: layout.floorAt[5]
        }
        FloorSlot {
            id: floor6
            objectName: "Floor6"
            at: layout.floorAt[6]
        }
        FloorSlot {
            id: floor7
            objectName: "Floor7"
            at: layout.floorAt[7]
        }
        FloorSlot {
            id: floor8
            objectName: "Floor8"
            at: layout.floorAt[8]
        }
        FloorSlot {
            id: floor9
            objectName: "Floor9"
            at: layout.floorAt[9]
        }
        FloorSlot {
            id: floor10
            objectName: "Floor10"
            at: layout.floorAt[10]
        }
        FloorSlot {
            id: floor11
            objectName: "Floor11"
            at: layout.floorAt[11]
        }

        // The floor as the game log records it.
        KMatgoTransformCards {
            title: "floor"
            bufferRoots: [floor0, floor1, floor2, floor3, floor4, floor5, floor6, floor7, floor8, floor9, floor10, floor11]
        }

        KDecCtrl {
            objectName: "Dec"
            property point spread: Qt.point(-0.5, -0.5)
            x: layout.deckAt.x - 1
            y: layout.deckAt.y - 1
            width: 2
            height: 2
        }
        Anchor {
            objectName: "HandRoot0"
            at: layout.deckAt
        }
        Anchor {
            objectName: "PlayerRoot0"
            at: table.portrait ? Qt.point(360, 1060) : Qt.point(600, 636)
        }
        Anchor {
            objectName: "PlayerRoot1"
            at: table.portrait ? Qt.point(362, 160) : Qt.point(600, 122)
        }
        Anchor {
            objectName: "HighRoot0"
            at: table.portrait ? Qt.point(360, 900) : Qt.point(640, 520)
        }
        Anchor {
            objectName: "HighRoot1"
            at: table.portrait ? Qt.point(360, 330) : Qt.point(640, 210)
        }

        KMatgoBoardViewPanel {
            strip: table.portrait
            x: table.portrait ? (720 - width * scale) / 2 : 16
            y: table.portrait ? 790 : 256
            scale: table.portrait ? 0.55 : 1
            transformOrigin: Item.TopLeft
            visible: host.direct
        }

        KPlayerCtrlPanel {
            id: seat0
            objectName: "Seat0"
            index: 0
            portrait: table.portrait
        }
        KPlayerCtrlPanel {
            objectName: "Seat1"
            index: 1
            portrait: table.portrait
        }
    }

    component Anchor: Item {
        required property point at
        x: at.x - 1
        y: at.y - 1
        width: 2
        height: 2
    }
    component FloorSlot: Anchor {
        property point spread: Qt.point(16, 8)
        Rectangle {
            anchors.centerIn: parent
            width: 66
            height: 100
            radius: 6
            color: "#18000000"
            border.color: "#30ffffff"
        }
    }

    KMatgoHost {
        id: host
        objectName: "Engine"
    }
    Button {
        objectName: "ButtonStart"
        anchors.centerIn: parent
        text: "게임 시작"
        accent: true
        visible: host.startShown
        onClicked: host.PressGameStart()
    }
    Button {
        objectName: "ButtonCpuGame"
        anchors.centerIn: parent
        text: "컴퓨터와 대전"
        accent: true
        onClicked: table.PressCpuGameStart()
    }

    // The feedback and decision layers over the table.
    KSoundMgrPanel {}
    // Upright, the mission stands right of the upper hand, whose last card
    // ends 500 units in, and shows its result above the score sheet. Wide, it
    // keeps to the table's units at the right edge, between the seats' piles,
    // and its result beside the sheet.
    // Where the table's units lie in the window.
    readonly property real layoutLeft: (width - layout.width * layout.scale) / 2
    readonly property real layoutTop: (height - layout.height * layout.scale) / 2 + layout.anchors.verticalCenterOffset
    KMissionPanel {
        id: missionPanel
        readonly property real layoutLeft: table.layoutLeft
        readonly property real layoutTop: table.layoutTop
        unit: table.portrait ? 1 : layout.scale
        rightEdge: table.portrait ? table.width : layoutLeft + layout.width * layout.scale
        maxPanelWidth: table.portrait ? table.width - Theme.padding - Theme.spacing - (layoutLeft + 500 * layout.scale)
                                      : rightEdge - Theme.padding - (table.width + scoreSheet.cardWidth) / 2 - Theme.spacing
        playY: table.portrait ? 76 : layoutTop + 232 * layout.scale
        resultY: table.portrait ? Math.min(300, scoreSheet.cardTop - missionPanel.panelHeight - Theme.spacing)
                                : layoutTop + 300 * layout.scale
    }
    KEventBoxPanel {}
    // The zoom button stands over the table, which the score sheet and an
    // open question cover; the own gukjin move button takes its place while
    // it shows.
    ZoomEatPanelView {
        layoutItem: layout
        buttonHidden: scoreSheet.open || seat0.gukjinShown || questions.active !== 0
    }
    KFirstSelectPanel {}
    KMatgoScorePanel { id: scoreSheet }
    // The questions keep to the floor: wide between the hands, left of the
    // piles at the right and above the captured-cards button, upright
    // between the two seats' piles.
    KMessageBoxPanel {
        id: questions
        readonly property rect floorUnits: table.portrait ? Qt.rect(8, 440, 704, 375) : Qt.rect(388, 170, 514, 342)
        area: Qt.rect(table.layoutLeft + floorUnits.x * layout.scale, table.layoutTop + floorUnits.y * layout.scale,
                      floorUnits.width * layout.scale, floorUnits.height * layout.scale)
    }
    KMatgoDebugPanel { layoutItem: layout }

    MainMenuPanel {
        id: menuBar
        width: parent.width
    }
}
