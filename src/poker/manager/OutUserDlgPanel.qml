import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// An operator removes a seated player: one button per seat, labelled with
// the seat's name; an empty seat's button is disabled.
OutUserDlg {
    id: dlg
    objectName: "OutUserDlg"
    anchors.fill: parent
    playerButtons: [s0, s1, s2, s3, s4, s5, s6, s7, s8]

    DialogFrame {
        objectName: "OutUserPanel"
        title: "좌석 강제 퇴장"
        preferredWidth: 560
        onVisibleChanged: if (visible) forceActiveFocus()
        onClosed: dlg.PressClose()

        Column {
            width: parent.width
            spacing: Theme.spacing
            Grid {
                id: seatButtons
                width: parent.width
                columns: width < 420 ? 2 : 3
                spacing: Theme.spacing
                readonly property real cellWidth: Math.floor((width - (columns - 1) * spacing) / columns) - 1
                Button { id: s0; objectName: "OutSeat1"; width: seatButtons.cellWidth; enabled: false; onClicked: dlg.PressPlayer(0) }
                Button { id: s1; objectName: "OutSeat2"; width: seatButtons.cellWidth; enabled: false; onClicked: dlg.PressPlayer(1) }
                Button { id: s2; objectName: "OutSeat3"; width: seatButtons.cellWidth; enabled: false; onClicked: dlg.PressPlayer(2) }
                Button { id: s3; objectName: "OutSeat4"; width: seatButtons.cellWidth; enabled: false; onClicked: dlg.PressPlayer(3) }
                Button { id: s4; objectName: "OutSeat5"; width: seatButtons.cellWidth; enabled: false; onClicked: dlg.PressPlayer(4) }
                Button { id: s5; objectName: "OutSeat6"; width: seatButtons.cellWidth; enabled: false; onClicked: dlg.PressPlayer(5) }
                Button { id: s6; objectName: "OutSeat7"; width: seatButtons.cellWidth; enabled: false; onClicked: dlg.PressPlayer(6) }
                Button { id: s7; objectName: "OutSeat8"; width: seatButtons.cellWidth; enabled: false; onClicked: dlg.PressPlayer(7) }
                Button { id: s8; objectName: "OutSeat9"; width: seatButtons.cellWidth; enabled: false; onClicked: dlg.PressPlayer(8) }
            }
            Button { objectName: "OutUserRenew"; anchors.right: parent.right; text: "새로고침"; onClicked: dlg.PressRenew() }
        }
    }
}
