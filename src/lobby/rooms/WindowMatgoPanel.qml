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
            readonly property real inner: width - 24 - 3 * 8
            anchors.fill: parent
            leftPadding: 12
            rightPadding: 12
            spacing: 8
            HeadLabel { width: cols.inner * 0.18; text: "방"; horizontalAlignment: Text.AlignLeft }
            HeadLabel { width: cols.inner * (frame.narrow ? 0.30 : 0.32); text: "입장 금액"; horizontalAlignment: Text.AlignLeft }
            HeadLabel { width: cols.inner * (frame.narrow ? 0.16 : 0.14); text: "점당" }
            HeadLabel { width: cols.inner * (frame.narrow ? 0.18 : 0.22); text: "참여"; horizontalAlignment: Text.AlignLeft }
        }
    }

    Component {
        id: matgoRow
        MatgoRow {}
    }
}
