import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Account

// The withdrawal request dialog.
OutcomeDlg {
    id: dlg

    anchors.fill: parent
    outMoneyInput: amountField
    bankInput: bankField
    accountInput: accountField
    depositInput: holderField
    phoneInput: phoneField
    passInput: passField
    outcomButton: requestButton
    moneyText: moneyLabel
    outcomeMsg: notice

    DialogFrame {
        objectName: "OutcomePanel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "환전 신청"
        preferredWidth: 880
        onClosed: dlg.PressLobby()

        ScrollView {
            id: scroller
            anchors.fill: parent
            implicitHeight: form.height
            contentWidth: width

            Column {
                id: form
                width: scroller.width
                spacing: Theme.spacing

                Label {
                    id: notice
                    objectName: "OutcomeMsg"
                    width: parent.width
                    wrapMode: Text.Wrap
                    color: Theme.textDim
                }
                FormRow {
                    width: parent.width
                    caption: "보유 머니"
                    Label { id: moneyLabel; objectName: "OutcomeMoney"; height: parent.height; color: Theme.money; text: "-" }
                }
                Grid {
                    id: fields

                    readonly property real columnWidth: (width - (columns - 1) * columnSpacing) / columns

                    width: parent.width
                    columns: width > 640 ? 2 : 1
                    columnSpacing: Theme.padding
                    rowSpacing: Theme.spacing

                    FormRow {
                        width: fields.columnWidth
                        caption: "은행명"
                        KorTextField { id: bankField; objectName: "OutcomeBank"; width: parent.width }
                    }
                    FormRow {
                        width: fields.columnWidth
                        caption: "계좌번호"
                        TextField { id: accountField; objectName: "OutcomeAccount"; width: parent.width }
                    }
                    FormRow {
                        width: fields.columnWidth
                        caption: "예금주"
                        KorTextField { id: holderField; objectName: "OutcomeHolder"; width: parent.width }
                    }
                    FormRow {
                        width: fields.columnWidth
                        caption: "연락처"
                        TextField { id: phoneField; objectName: "OutcomePhone"; width: parent.width }
                    }
                    FormRow {
                        width: fields.columnWidth
                        caption: "환전 비밀번호"
                        TextField { id: passField; objectName: "OutcomePass"; width: parent.width; password: true }
                    }
                    FormRow {
                        width: fields.columnWidth
                        caption: "환전 금액"
                        AmountField { id: amountField; objectName: "OutcomeAmount"; width: parent.width }
                    }
                }
                Flow {
                    width: parent.width
                    spacing: Theme.spacing
                    Button { objectName: "OutcomeQuick0"; text: "+1만"; onClicked: dlg.PressSimpleButton(0) }
                    Button { objectName: "OutcomeQuick1"; text: "+5만"; onClicked: dlg.PressSimpleButton(1) }
                    Button { objectName: "OutcomeQuick2"; text: "+10만"; onClicked: dlg.PressSimpleButton(2) }
                    Button { objectName: "OutcomeQuick3"; text: "+50만"; onClicked: dlg.PressSimpleButton(3) }
                    Button { objectName: "OutcomeQuick4"; text: "+100만"; onClicked: dlg.PressSimpleButton(4) }
                    Button { objectName: "OutcomeQuick5"; text: "+500만"; onClicked: dlg.PressSimpleButton(5) }
                    Button { objectName: "OutcomeQuickClear"; text: "정정"; onClicked: dlg.PressSimpleButton(-1) }
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.spacing
                    Button { objectName: "OutcomeClose"; text: "닫기"; onClicked: dlg.PressLobby() }
                    Button { id: requestButton; objectName: "OutcomeRequest"; text: "환전 신청"; accent: true; onClicked: dlg.PressCharge() }
                }
            }
        }
    }
}
