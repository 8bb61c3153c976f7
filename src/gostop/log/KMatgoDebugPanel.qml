import QtQuick
import Cardroom.Ui
import Cardroom.Gostop

// The game log of the table: the upload button for developers, and the
// viewer of a stored log, stepping through its snapshots.
KMatgoDebug {
    id: log
    objectName: "GameLog"

    anchors.fill: parent
    // Under the decision boxes and the score sheet; the viewer covers the table.
    z: 30
    cardPref: logCard

    Component {
        id: logCard
        Item {
            property real cardScale: 1
            property url face
            width: 60 * cardScale
            height: 94 * cardScale
            Rectangle {
                anchors.fill: parent
                radius: 3
                color: "#7a1f1f"
                border.color: "#f0e0c0"
                border.width: 1
                visible: picture.status !== Image.Ready
            }
            Image {
                id: picture
                anchors.fill: parent
                source: parent.face
                smooth: true
                mipmap: true
            }
        }
    }

    // The table's units, for the upload button's place on it.
    property Item layoutItem: null
    readonly property real unit: layoutItem ? layoutItem.scale : 1
    readonly property bool upright: height > width

    Button {
        objectName: "ButtonUpload"
        // Wide, in the lower right corner; upright, where that corner holds the
        // player's own seat box, on the felt at the left between the upper
        // seat's piles and the floor.
        x: log.upright && log.layoutItem ? (log.width - log.layoutItem.width * log.unit) / 2 + 16 * log.unit
                                         : log.width - width - Theme.spacing
        y: log.upright && log.layoutItem
           ? (log.height - log.layoutItem.height * log.unit) / 2 + log.layoutItem.anchors.verticalCenterOffset
             + 378 * log.unit - height / 2
           : log.height - height - Theme.spacing
        text: log.press ? "저장 중" : "기록 저장"
        enabled: !log.press
        // A log is stored under the game's id, which only a server gives.
        visible: log.developer && log.gameID !== "" && log.frameCount > 0 && !panel.visible
        onClicked: log.PressUpload()
    }

    // A pile or hand of the board: a caption over overlapping card pictures.
    component Area: Column {
        id: area
        required property string caption
        required property string areaName
        property real overlap: -18
        width: Math.max(implicitWidth, 64)
        spacing: 2
        Text {
            text: area.caption
            color: Theme.textDim
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontSmall
        }
        Row {
            objectName: area.areaName
            spacing: area.overlap
            height: 47
        }
    }
    component SeatBoard: Flow {
        required property string seatName
        objectName: seatName
        width: parent.width
        spacing: Theme.padding
        Area {
            caption: "패"
            areaName: "My"
            overlap: 2
        }
        Area {
            caption: "광"
            areaName: "K"
        }
        Area {
            caption: "열끗"
            areaName: "10"
        }
        Area {
            caption: "띠"
            areaName: "5"
        }
        Area {
            caption: "피"
            areaName: "P"
        }
    }
    component FloorArea: Row {
        width: 100
        height: 80
        leftPadding: 4
        topPadding: 2
        spacing: -32
    }

    DialogFrame {
        id: panel
        objectName: "Panel"
        title: "게임 기록 보기"
        preferredWidth: 1180
        onClosed: log.WindowClose()

        Column {
            width: parent ? parent.width : 0
            spacing: Theme.spacing

            Column {
                objectName: "Window"
                width: parent.width
                spacing: Theme.spacing
                visible: false

                Text {
                    objectName: "TextStatus"
                    color: Theme.accent
                    font.family: Theme.fontFamilyBold
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                }
                Item {
                    objectName: "Dec"
                    width: 1
                    height: 1
                }
                SeatBoard {
                    seatName: "2"
                }
                Rectangle {
                    width: parent.width
                    height: floorGrid.height + 2 * Theme.spacing
                    radius: Theme.radius
                    color: Theme.felt
                    // The slots' outlines, under the slots themselves.
                    Grid {
                        anchors.centerIn: parent
                        columns: floorGrid.columns
                        spacing: floorGrid.spacing
                        Repeater {
                            model: 12
                            Rectangle {
                                width: 100
                                height: 80
                                radius: Theme.radiusSmall
                                color: "#18000000"
                                border.color: "#30ffffff"
                            }
                        }
                    }
                    Grid {
                        id: floorGrid
                        objectName: "Floor"
                        anchors.centerIn: parent
                        columns: parent.width > 700 ? 6 : 4
                        spacing: Theme.spacing
                        FloorArea { objectName: "0" }
                        FloorArea { objectName: "1" }
                        FloorArea { objectName: "2" }
                        FloorArea { objectName: "3" }
                        FloorArea { objectName: "4" }
                        FloorArea { objectName: "5" }
                        FloorArea { objectName: "6" }
                        FloorArea { objectName: "7" }
                        FloorArea { objectName: "8" }
                        FloorArea { objectName: "9" }
                        FloorArea { objectName: "10" }
                        FloorArea { objectName: "11" }
                    }
                }
                SeatBoard {
                    seatName: "1"
                }
            }

            Row {
                spacing: Theme.spacing
                anchors.horizontalCenter: parent.horizontalCenter
                Button {
                    objectName: "ButtonPrev"
                    text: "◀ 이전"
                    onClicked: log.PressFrame(-1)
                }
                Label {
                    objectName: "TextFrame"
                    width: 120
                    height: Theme.touchTarget
                    horizontalAlignment: Text.AlignHCenter
                    text: log.frameCount > 0 ? (log.offset + 1) + " / " + log.frameCount : "-"
                }
                Button {
                    objectName: "ButtonNext"
                    text: "다음 ▶"
                    onClicked: log.PressFrame(1)
                }
            }
        }
    }
}
