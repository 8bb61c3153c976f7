import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// The operators' strip at the table: remove a player by nick or by seat.
// The table gives it its two dialogs.
ManagerMain {
    id: manager
    objectName: "ManagerMain"
    implicitWidth: strip.implicitWidth
    implicitHeight: strip.implicitHeight

    Row {
        id: strip
        objectName: "ManagerPanel"
        visible: false
        spacing: Theme.spacing
        Button { objectName: "ManagerForceOut"; text: "닉네임 강퇴"; onClicked: manager.PressForceOut() }
        Button { objectName: "ManagerUserOut"; text: "좌석 강퇴"; onClicked: manager.PressUserOut() }
    }
}
