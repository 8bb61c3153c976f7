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
            // As the rows share theirs (MatgoRow).
            readonly property var shares: frame.narrow ? [0.14, 0.23, 0.15, 0.30] : [0.18, 0.32, 0.14, 0.22]
            anchors.fill: parent
            leftPadding: 12
            rightPadding: 12
            spacing: 8
            HeadLabel { width: cols.inner * cols.shares[0]; text: "방"; horizontalAlignment: Text.AlignLeft }
            HeadLabel { width: cols.inner * cols.shares[1]; text: "입장 금액"; horizontalAlignment: Text.AlignLeft }
            HeadLabel { width: cols.inner * cols.shares[2]; text: "점당" }
            HeadLabel { width: cols.inner * cols.shares[3]; text: "참여"; horizontalAlignment: Text.AlignLeft }
        }
    }

    Component {
        id: matgoRow
        MatgoRow {}
    }
}
