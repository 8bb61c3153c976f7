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

    component SeatButton: Button {
        required property int seat
        objectName: "OutSeat" + (seat + 1)
        width: Math.floor((seatButtons.width - (seatButtons.columns - 1) * Theme.spacing) / seatButtons.columns) - 1
        enabled: false
        onClicked: dlg.PressPlayer(seat)
    }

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
                SeatButton { id: s0; seat: 0 }
                SeatButton { id: s1; seat: 1 }
                SeatButton { id: s2; seat: 2 }
                SeatButton { id: s3; seat: 3 }
                SeatButton { id: s4; seat: 4 }
                SeatButton { id: s5; seat: 5 }
                SeatButton { id: s6; seat: 6 }
                SeatButton { id: s7; seat: 7 }
                SeatButton { id: s8; seat: 8 }
            }
            Button { objectName: "OutUserRenew"; anchors.right: parent.right; text: "새로고침"; onClicked: dlg.PressRenew() }
        }
    }
}
