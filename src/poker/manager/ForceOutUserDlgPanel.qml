import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker

// An operator removes a player by the nick typed here.
ForceOutUserDlg {
    id: dlg
    objectName: "ForceOutUserDlg"
    anchors.fill: parent
    nickField: nick

    DialogFrame {
        objectName: "ForceOutPanel"
        title: "유저 강제 퇴장"
        preferredWidth: 440
        onVisibleChanged: if (visible) forceActiveFocus()
        onClosed: dlg.WindowClose()

        Column {
            width: parent.width
            spacing: Theme.spacing
            Label { text: "퇴장시킬 닉네임"; color: Theme.textDim }
            KorTextField {
                id: nick
                objectName: "ForceOutNick"
                width: parent.width
                startKor: false
                onAccepted: dlg.PressOut()
            }
            Button { objectName: "ForceOutSend"; anchors.right: parent.right; text: "퇴장"; accent: true; onClicked: dlg.PressOut() }
        }
    }
}
