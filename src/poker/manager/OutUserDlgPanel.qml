import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// An operator removes a seated player: one button per seat, labelled with
// the seat's name; an empty seat's button is disabled.
OutUserDlg {
    id: dlg
    objectName: "OutUserDlg"
    anchors.fill: parent
    playerButtons: seatButtons.children.filter(c => c.objectName.startsWith("OutSeat"))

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
                Repeater {
                    model: 9
                    Button {
                        required property int index
                        objectName: "OutSeat" + (index + 1)
                        width: (seatButtons.width - (seatButtons.columns - 1) * Theme.spacing) / seatButtons.columns
                        enabled: false
                        onClicked: dlg.PressPlayer(index)
                    }
                }
            }
            Button { objectName: "OutUserRenew"; anchors.right: parent.right; text: "새로고침"; onClicked: dlg.PressRenew() }
        }
    }
}
