import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The poker cash-room list with both row kinds; the profile picks one.
WindowHoldem {
    id: win
    objectName: "WindowHoldem"
    root: frame.rowsRoot
    scrollbar: frame.scrollBar
    itemPrefs: [defaultRow, gPointRow]

    RoomListFrame {
        id: frame
        objectName: "HoldemPanel"
        title: "포커 게임방"
        onCloseClicked: win.WindowClose()
        heads: RoomColumns {
            id: cols
            anchors.fill: parent
            narrow: frame.narrow
            gPoint: win.shownKind === 1
            HeadLabel { width: cols.w0; text: "방 제목"; horizontalAlignment: Text.AlignLeft }
            HeadLabel { width: cols.w1; text: "인원" }
            HeadLabel { width: cols.w2; text: "블라인드" }
            HeadLabel { width: cols.w3; text: "바이인" }
            HeadLabel { width: cols.w4; text: "속도"; visible: !cols.narrow && !cols.gPoint }
            HeadLabel { width: cols.w5; text: "대기"; visible: !cols.narrow && !cols.gPoint }
            HeadLabel { width: cols.w6; text: cols.gPoint ? "G포인트" : "참여" }
        }
    }

    Component {
        id: defaultRow
        HoldemRow {}
    }
    Component {
        id: gPointRow
        GPointRow {}
    }
}
