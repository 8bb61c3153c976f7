import QtQuick
import QtQuick.Templates as T
import Cardroom.Ui
import Cardroom.Shell

// The look of a room list: a panel with its title, a close button, the
// column heads and the rows, which scroll by wheel, by drag and by the bar.
Item {
    id: frame
    property string title
    property alias heads: headRow.data
    property alias rowsRoot: rows
    readonly property real rowWidth: view.width
    readonly property bool narrow: width < 700
    readonly property alias scrollBar: bar
    signal closeClicked()

    anchors.fill: parent
    visible: false

    PanelTween {
        target: Qt.point(0, 60)
        timeScale: 4
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.surface
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder
    }

    Label {
        objectName: "ListTitle"
        x: Theme.padding
        y: Theme.spacing
        height: Theme.touchTarget
        text: frame.title
        font.pixelSize: Theme.fontLarge
        font.bold: true
    }
    Button {
        objectName: "CloseList"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        y: Theme.spacing
        text: "닫기"
        onClicked: frame.closeClicked()
    }

    Item {
        id: headRow
        objectName: "Heads"
        x: Theme.spacing
        y: Theme.touchTarget + 2 * Theme.spacing
        width: view.width
        height: 32
    }

    ScrollView {
        id: view
        objectName: "Rows"
        x: Theme.spacing
        y: headRow.y + headRow.height
        width: parent.width - 2 * Theme.spacing
        height: parent.height - y - Theme.spacing
        contentWidth: width
        // Rows are made and shown from C++; the column's height is what scrolls.
        contentHeight: rows.height
        ScrollBar.vertical: ScrollBar { id: bar }

        Column {
            id: rows
            objectName: "RowsRoot"
            width: view.width
            spacing: 2
        }
    }
}
