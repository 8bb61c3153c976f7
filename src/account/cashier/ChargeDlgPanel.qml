import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Account

// The deposit request dialog.
ChargeDlg {
    id: dlg

    anchors.fill: parent
    depositInput: depositField
    moneyInput: amountField
    chargeButton: requestButton
    chargeMsg: notice

    DialogFrame {
        objectName: "ChargePanel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "충전 신청"
        onClosed: dlg.PressLobby()

        Column {
            width: parent.width
            spacing: Theme.spacing

            Label {
                id: notice
                objectName: "ChargeMsg"
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.textDim
            }
            FormRow {
                width: parent.width
                caption: "입금자명"
                KorTextField { id: depositField; objectName: "ChargeDeposit"; width: parent.width; placeholderText: "예금주" }
            }
            FormRow {
                width: parent.width
                caption: "충전 금액"
                AmountField { id: amountField; objectName: "ChargeMoney"; width: parent.width }
            }
            Flow {
                width: parent.width
                spacing: Theme.spacing
                Button { objectName: "ChargeQuick0"; text: "+1천"; onClicked: dlg.PressSimpleButton(0) }
                Button { objectName: "ChargeQuick1"; text: "+5천"; onClicked: dlg.PressSimpleButton(1) }
                Button { objectName: "ChargeQuick2"; text: "+1만"; onClicked: dlg.PressSimpleButton(2) }
                Button { objectName: "ChargeQuick3"; text: "+5만"; onClicked: dlg.PressSimpleButton(3) }
                Button { objectName: "ChargeQuick4"; text: "+10만"; onClicked: dlg.PressSimpleButton(4) }
                Button { objectName: "ChargeQuick5"; text: "+100만"; onClicked: dlg.PressSimpleButton(5) }
                Button { objectName: "ChargeQuickClear"; text: "정정"; onClicked: dlg.PressSimpleButton(-1) }
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.spacing
                Button { objectName: "ChargeClose"; text: "닫기"; onClicked: dlg.PressLobby() }
                Button { id: requestButton; objectName: "ChargeRequest"; text: "충전 신청"; accent: true; onClicked: dlg.PressCharge() }
            }
        }
    }
}
