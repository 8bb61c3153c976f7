import QtQuick
import Cardroom.Ui
import Cardroom.Gostop

// The zoom view of both players' captured cards: the opponent's above, the
// player's below, each by group. The round button at the table's lower left
// opens it.
ZoomEatPanel {
    id: zoom
    objectName: "ZoomEat"

    readonly property real cardWidth: 44
    // Set while something covers the table, as the score sheet does.
    property bool buttonHidden: false

    anchors.fill: parent
    zoomButton: zoomButton
    cardPref: Component {
        CardFace { cardWidth: 44 }
    }
    // Above the mission panel, which would hide the close button on a narrow screen.
    z: 62

    Item {
        id: zoomPanel
        objectName: "Panel"
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            color: Theme.overlay
            MouseArea {
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.AllButtons
                onWheel: wheel => wheel.accepted = true
            }
        }

        Rectangle {
            id: frame
            width: Math.min(900, zoom.width - 4 * Theme.spacing)
            height: Math.min(zoom.height - 4 * Theme.spacing, column.height + 2 * Theme.padding)
            anchors.centerIn: parent
            radius: Theme.radiusLarge
            color: Theme.panel
            border.width: 2
            border.color: Theme.accentMuted
            clip: true

            Column {
                id: column
                x: Theme.padding
                y: Theme.padding
                width: frame.width - 2 * Theme.padding
                spacing: Theme.spacing

                Item {
                    width: parent.width
                    height: Theme.touchTarget
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "먹은 패"
                        color: Theme.accent
                        font.family: Theme.fontFamilyBold
                        font.pixelSize: Theme.fontLarge
                        font.bold: true
                    }
                    Button {
                        objectName: "ZoomClose"
                        anchors.right: parent.right
                        text: "닫기"
                        onClicked: zoom.WindowClose()
                    }
                }

                EatRows { seat: 1; title: "상대"; width: column.width; cardWidth: zoom.cardWidth }
                Rectangle { width: column.width; height: 1; color: Theme.panelBorder }
                EatRows { seat: 0; title: "나"; width: column.width; cardWidth: zoom.cardWidth }
            }
        }
    }

    // The table's own layout in fixed units, centred and scaled in the window:
    // the button keeps its place on the table whatever the window's shape.
    property Item layoutItem: null
    readonly property real unit: layoutItem ? layoutItem.scale : 1
    readonly property real originX: layoutItem ? (width - layoutItem.width * unit) / 2 : 0
    readonly property real originY: layoutItem ? (height - layoutItem.height * unit) / 2 + layoutItem.anchors.verticalCenterOffset : 0
    readonly property real unitsWide: layoutItem ? layoutItem.width : width / unit
    readonly property real unitsHigh: layoutItem ? layoutItem.height : height / unit

    Button {
        id: zoomButton
        objectName: "ZoomOpen"
        // Wide, beside the top of the player's own seat box, clear of the hand
        // below it; upright, inside that box at its right end, below the hand
        // and clear of the decision dialogs, which stand in the window's middle.
        readonly property bool wide: zoom.unitsWide > zoom.unitsHigh
        x: wide ? zoom.originX + 262 * zoom.unit
                : zoom.originX + (zoom.unitsWide - 3 * Theme.padding) * zoom.unit - width
        y: wide ? zoom.originY + 580 * zoom.unit - height
                : zoom.originY + (zoom.unitsHigh - 3 * Theme.padding) * zoom.unit - height
        text: "먹은 패 보기"
        // Over the open view it would cover the player's own piles.
        visible: !zoomPanel.visible && !zoom.buttonHidden
        onClicked: zoom.WindowOpen()
    }
}
