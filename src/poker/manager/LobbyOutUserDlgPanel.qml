import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Poker

// An operator removes a user from the lobby by nick (F2).
LobbyOutUserDlg {
    id: dlg
    objectName: "LobbyOutUserDlg"
    anchors.fill: parent
    nickName: nick

    DialogFrame {
        objectName: "LobbyOutPanel"
        title: "로비 강제 퇴장"
        preferredWidth: 440
        onVisibleChanged: if (visible) forceActiveFocus()
        onClosed: dlg.WindowClose()

        Column {
            width: parent.width
            spacing: Theme.spacing
            Label { text: "퇴장시킬 닉네임"; color: Theme.textDim }
            KorTextField {
                id: nick
                objectName: "LobbyOutNick"
                width: parent.width
                startKor: false
                onAccepted: dlg.PressOut()
            }
            Button { objectName: "LobbyOutSend"; anchors.right: parent.right; text: "퇴장"; accent: true; onClicked: dlg.PressOut() }
        }
    }
}
