import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The Go-Stop room list.
WindowMatgo {
    id: win
    objectName: "WindowMatgo"
    root: frame.rowsRoot
    scrollbar: frame.scrollBar
    itemPref: matgoRow

    RoomListFrame {
        id: frame
        objectName: "MatgoPanel"
        title: "맞고 게임방"
        onCloseClicked: win.WindowClose()
        heads: Row {
            id: cols
            readonly property MatgoColumns widths: MatgoColumns { width: cols.width; narrow: frame.narrow }
            anchors.fill: parent
            leftPadding: 12
            rightPadding: 12
            spacing: 8
            HeadLabel { width: cols.widths.cell(0); text: "방"; horizontalAlignment: Text.AlignLeft }
            HeadLabel { width: cols.widths.cell(1); text: "입장 금액"; horizontalAlignment: Text.AlignLeft }
            HeadLabel { width: cols.widths.cell(2); text: "점당" }
            HeadLabel { width: cols.widths.cell(3); text: "참여"; horizontalAlignment: Text.AlignLeft }
        }
    }

    Component {
        id: matgoRow
        MatgoRow {}
    }
}
