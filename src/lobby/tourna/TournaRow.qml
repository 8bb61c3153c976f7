import QtQuick
import QtQuick.Templates as T
import Cardroom.Ui
import Cardroom.Shell

// One tournament of the list. Each ScrollItemSet names the record field (or
// the row element above 19) that its item shows: 20 selects the row (the
// whole row is its button), 21 applies, 22 enters, 25 is the fee rate and
// 30 the status. On a narrow screen the columns wrap and carry captions.
ScrollItemSetPack {
    id: row

    required property bool narrow

    splitChar: ","
    height: cells.implicitHeight + 2 * Theme.spacing
    visible: false

    readonly property real cellWidth: narrow ? (width - 2 * Theme.padding) / 2 : 0

    T.Button {
        id: select
        objectName: "Select"
        anchors.fill: parent
        hoverEnabled: true
        ScrollItemSet { dataIndex: [20] }
        background: Rectangle {
            radius: Theme.radius
            color: select.down ? Theme.rowSelected : select.hovered ? Theme.rowHover : Theme.surface
            border.width: Theme.borderWidth
            border.color: Theme.panelBorder
        }
    }

    Flow {
        id: cells
        x: Theme.padding
        y: Theme.spacing
        width: parent.width - 2 * Theme.padding
        spacing: 0

        // kind badge and paid/free
        Column {
            width: row.narrow ? row.cellWidth : cells.width * 0.11
            spacing: 2
            Image {
                objectName: "GameType"
                width: 84
                height: 28
                fillMode: Image.PreserveAspectFit
                Text {
                    objectName: "1"
                    anchors.centerIn: parent
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    textFormat: Text.PlainText
                }
            }
            Label {
                objectName: "Paid"
                font.pixelSize: Theme.fontSmall
                color: Theme.textDim
                ScrollItemSet { dataIndex: [15] }
            }
        }
        // number, title and start
        Column {
            width: row.narrow ? row.cellWidth : cells.width * 0.24
            Label {
                objectName: "Seq"
                width: parent.width
                color: Theme.accent
                font.bold: true
                elide: Text.ElideRight
                ScrollItemSet { dataIndex: [0] }
            }
            Label {
                objectName: "Title"
                width: parent.width
                elide: Text.ElideRight
                ScrollItemSet { dataIndex: [16] }
            }
            Label {
                objectName: "Start"
                width: parent.width
                font.pixelSize: Theme.fontSmall
                color: Theme.textDim
                elide: Text.ElideRight
                ScrollItemSet { dataIndex: [3] }
            }
        }
        Column {
            width: row.narrow ? row.cellWidth : cells.width * 0.12
            Label { visible: row.narrow; text: "바이인"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label {
                objectName: "BuyIn"
                color: Theme.money
                ScrollItemSet { dataIndex: [5] }
            }
            Row {
                spacing: 4
                Label { text: "수수료"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
                Label {
                    objectName: "Rate"
                    font.pixelSize: Theme.fontSmall
                    color: Theme.textDim
                    ScrollItemSet { dataIndex: [25] }
                }
            }
        }
        Column {
            width: row.narrow ? row.cellWidth : cells.width * 0.07
            Label { visible: row.narrow; text: "참가"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label {
                objectName: "Applicants"
                ScrollItemSet { dataIndex: [6] }
            }
        }
        Column {
            width: row.narrow ? row.cellWidth : cells.width * 0.13
            Label { visible: row.narrow; text: "총상금"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label {
                objectName: "Prize"
                color: Theme.money
                font.bold: true
                ScrollItemSet { dataIndex: [7] }
            }
        }
        Column {
            width: row.narrow ? row.cellWidth : cells.width * 0.15
            Label { visible: row.narrow; text: "블라인드"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label {
                objectName: "Blind"
                width: parent.width
                font.pixelSize: Theme.fontSmall
                // Large blinds take a second line rather than lose their ante.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                ScrollItemSet { dataIndex: [8] }
            }
        }
        // status and the row's own buttons
        Column {
            width: row.narrow ? cells.width : cells.width * 0.18
            spacing: 2
            Label {
                objectName: "Status"
                color: Theme.success
                font.bold: true
                ScrollItemSet { dataIndex: [30] }
            }
            Row {
                spacing: Theme.spacing
                Button {
                    objectName: "Apply"
                    text: "신청"
                    accent: true
                    width: 70
                    ScrollItemSet { dataIndex: [21] }
                }
                Button {
                    objectName: "Open"
                    text: "입장"
                    accent: true
                    width: 70
                    visible: false
                    ScrollItemSet { dataIndex: [22] }
                }
            }
        }
        // the rest of the record, small
        Flow {
            width: cells.width
            spacing: Theme.spacing
            Label { text: "신청"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label { objectName: "Opens"; font.pixelSize: Theme.fontSmall; color: Theme.textDim; ScrollItemSet { dataIndex: [1] } }
            Label { text: "~"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label { objectName: "Closes"; font.pixelSize: Theme.fontSmall; color: Theme.textDim; ScrollItemSet { dataIndex: [2] } }
            Label { text: "· 보장"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label { objectName: "Guarantee"; font.pixelSize: Theme.fontSmall; color: Theme.textDim; ScrollItemSet { dataIndex: [4] } }
            Label { text: "· 휴식"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label { objectName: "Break"; font.pixelSize: Theme.fontSmall; color: Theme.textDim; ScrollItemSet { dataIndex: [13] } }
            Label { text: "· 리바이"; font.pixelSize: Theme.fontSmall; color: Theme.textDim }
            Label { objectName: "Rebuy"; font.pixelSize: Theme.fontSmall; color: Theme.textDim; ScrollItemSet { dataIndex: [14] } }
        }
    }
}
