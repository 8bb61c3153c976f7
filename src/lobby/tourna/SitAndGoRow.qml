import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// One Sit&Go table of the list. Each ScrollItemSet names the record field it
// shows; 20 is the row's title and 21 its join button. Field 0's markers
// light up one per seated player.
ScrollItemSetPack {
    id: row

    required property bool narrow

    splitChar: ","
    height: cells.implicitHeight + 2 * Theme.spacing
    visible: false

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.surface
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder
    }

    Flow {
        id: cells
        x: Theme.padding
        y: Theme.spacing
        width: parent.width - 2 * Theme.padding - join.width - Theme.padding
        spacing: Theme.spacing

        Column {
            width: row.narrow ? cells.width : cells.width * 0.3
            Label {
                objectName: "Title"
                color: Theme.accent
                font.bold: true
                ScrollItemSet { dataIndex: [20] }
            }
            Row {
                spacing: Theme.spacing
                Label {
                    objectName: "Seats"
                    ScrollItemSet { dataIndex: [1] }
                }
                Row {
                    objectName: "Players"
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 3
                    ScrollItemSet { dataIndex: [0] }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                    Rectangle { width: 12; height: 12; radius: 6; color: Theme.success; border.color: Theme.panelBorder }
                }
            }
        }
        Column {
            width: row.narrow ? (cells.width - 2 * Theme.spacing) / 3 : cells.width * 0.15
            Label { text: "바이인"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label { objectName: "BuyIn"; color: Theme.money; ScrollItemSet { dataIndex: [2] } }
        }
        Column {
            width: row.narrow ? (cells.width - 2 * Theme.spacing) / 3 : cells.width * 0.15
            Label { text: "총상금"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label { objectName: "Prize"; color: Theme.money; font.bold: true; ScrollItemSet { dataIndex: [3] } }
        }
        Column {
            width: row.narrow ? (cells.width - 2 * Theme.spacing) / 3 : cells.width * 0.15
            Label { text: "시작칩"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label { objectName: "Stack"; ScrollItemSet { dataIndex: [4] } }
        }
        Column {
            width: row.narrow ? cells.width : cells.width * 0.2
            Label { text: "상금 분배"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label { objectName: "Shares"; width: parent.width; elide: Text.ElideRight; ScrollItemSet { dataIndex: [6] } }
        }
    }

    Button {
        id: join
        objectName: "Join"
        anchors.right: parent.right
        anchors.rightMargin: Theme.padding
        anchors.verticalCenter: parent.verticalCenter
        text: "참가"
        accent: true
        ScrollItemSet { dataIndex: [21] }
    }
}
