import QtQuick
import Cardroom.Ui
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
                TextField { id: depositField; objectName: "ChargeDeposit"; width: parent.width; placeholderText: "예금주" }
            }
            FormRow {
                width: parent.width
                caption: "충전 금액"
                AmountField { id: amountField; objectName: "ChargeMoney"; width: parent.width }
            }
            Flow {
                width: parent.width
                spacing: Theme.spacing
                Repeater {
                    model: ["1천", "5천", "1만", "5만", "10만", "100만"]
                    Button {
                        required property int index
                        required property string modelData
                        objectName: "ChargeQuick" + index
                        text: "+" + modelData
                        onClicked: dlg.PressSimpleButton(index)
                    }
                }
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
