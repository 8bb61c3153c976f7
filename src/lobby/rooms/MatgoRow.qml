import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// A Go-Stop room row: its cells take the record's fields by number (0 the
// title, 2 the limits, 3 and 4 the stake, 7 the seated players with their
// money from 8) and the enter button is bound to number 20. A narrow row
// (a phone) gives the seated players' money the most room, to be read whole.
ScrollItemSetPack {
    id: row
    readonly property bool narrow: width < 700
    readonly property MatgoColumns cols: MatgoColumns { width: row.width; narrow: row.narrow }

    // Rows are made under the list's column and take its width.
    width: parent ? parent.width : 0
    height: narrow ? 76 : 58
    splitChar: ","

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusSmall
        color: Theme.panel
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: Theme.borderWidth
            color: Theme.panelBorder
            opacity: 0.5
        }
    }

    Row {
        objectName: "Cells"
        anchors.fill: parent
        leftPadding: 12
        rightPadding: 12
        spacing: 8

        Label {
            objectName: "Title"
            width: row.cols.cell(0)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            height: parent.height
            font.bold: true
            ScrollItemSet { dataIndex: [0] }
        }
        ColorLabel {
            objectName: "Limits"
            width: row.cols.cell(1)
            height: parent.height
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            font.pixelSize: row.narrow ? Theme.fontSmall : Theme.fontNormal
            ScrollItemSet { dataIndex: [2] }
        }
        Label {
            objectName: "Stake"
            width: row.cols.cell(2)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSmall
            height: parent.height
            horizontalAlignment: Text.AlignHCenter
            color: Theme.money
            ScrollItemSet { dataIndex: [3, 4] }
        }
        // Holds its place in the row also while nobody is seated.
        Item {
            objectName: "SeatedCell"
            width: row.cols.cell(3)
            height: parent.height
            Column {
                objectName: "Seated"
                width: parent.width
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                ScrollItemSet { dataIndex: [7, 8] }
                MatgoSeat { objectName: "1"; width: parent.width }
                MatgoSeat { objectName: "2"; width: parent.width }
            }
        }
        Button {
            objectName: "Enter"
            width: row.cols.cell(4)
            anchors.verticalCenter: parent.verticalCenter
            text: "입장"
            accent: true
            ScrollItemSet { dataIndex: [20] }
        }
    }
}
