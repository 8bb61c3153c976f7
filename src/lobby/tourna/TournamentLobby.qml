import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Lobby

// The lobby's tournament tab as it looks: the list of tournaments with its
// column heads, and the side panel beside it (below it on a portrait screen).
// The lobby sets its size and, when it has one, the money label (moneyText).
WindowTournament {
    id: window
    objectName: "WindowTournament"

    readonly property bool narrow: width < 900
    coloumTot: 5
    prefCreate: true
    holdemTypeBackImg: ["TournaBadge/holdem.png", "TournaBadge/omaha.png", "TournaBadge/sixplus.png"]
    itemPref: Component {
        TournaRow {
            id: tournaRow
            narrow: tournaRow.width < 700
            width: tournaRow.parent ? tournaRow.parent.width : 0
        }
    }
    rootItem: rows
    tournaRightWindow: side

    Rectangle {
        objectName: "Panel"
        width: parent.width
        height: parent.height
        visible: false
        radius: Theme.radiusLarge
        color: Theme.panel
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder

        PanelTween {
            target: Qt.point(0, 40)
            timeScale: 4
        }

        Item {
            id: titleBar
            width: parent.width
            height: Theme.touchTarget + Theme.spacing
            Label {
                x: Theme.padding
                height: parent.height
                text: "토너먼트"
                font.pixelSize: Theme.fontLarge
                font.bold: true
            }
            Button {
                objectName: "Close"
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: "닫기"
                onClicked: window.WindowClose()
            }
        }

        Item {
            id: body
            x: Theme.padding
            y: titleBar.height
            width: parent.width - 2 * Theme.padding
            height: parent.height - y - Theme.padding

            readonly property real sideSize: window.narrow ? Math.max(220, height * 0.36) : Math.min(360, width * 0.3)

            Item {
                id: listArea
                width: window.narrow ? body.width : body.width - body.sideSize - Theme.padding
                height: window.narrow ? body.height - body.sideSize - Theme.padding : body.height

                Row {
                    id: heads
                    objectName: "Heads"
                    visible: !window.narrow
                    x: Theme.padding
                    width: parent.width - 2 * Theme.padding
                    height: window.narrow ? 0 : 28
                    Repeater {
                        model: [["종류", 0.11], ["회차 · 경기", 0.24], ["바이인", 0.12], ["참가", 0.07], ["총상금", 0.13],
                            ["블라인드", 0.15], ["상태", 0.18]]
                        Label {
                            id: head
                            required property var modelData
                            width: (head.parent ? head.parent.width : 0) * head.modelData[1]
                            height: 28
                            text: head.modelData[0]
                            color: Theme.textDim
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }

                ScrollView {
                    objectName: "TournaList"
                    y: heads.height
                    width: parent.width
                    height: parent.height - y
                    contentWidth: width
                    contentHeight: rows.height
                    Column {
                        id: rows
                        objectName: "Rows"
                        width: listArea.width
                        spacing: Theme.spacing
                    }
                }
            }

            TournaSidePanel {
                id: side
                x: window.narrow ? 0 : listArea.width + Theme.padding
                y: window.narrow ? listArea.height + Theme.padding : 0
                width: window.narrow ? body.width : body.sideSize
                height: window.narrow ? body.sideSize : body.height
            }
        }
    }
}
