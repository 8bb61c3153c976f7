import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Account

// A gift of money to another user, and the gifts sent and received.
GiftToDlg {
    id: dlg

    anchors.fill: parent
    toUserIdInput: toField
    moneyInput: amountField
    passInput: passField
    myMoneyText: moneyLabel
    root: rows
    itemPref: Component {
        // Cells share the list's width: an amount shrinks to its cell, never cut.
        Row {
            id: giftRow
            readonly property real cell: (width - 4 * spacing) / 100
            width: parent ? parent.width : 0
            spacing: Theme.spacing
            height: Theme.touchTarget
            Label { objectName: "Date"; width: giftRow.cell * 26; height: parent.height; color: Theme.textDim; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Label { objectName: "UserID"; width: giftRow.cell * 19; height: parent.height; elide: Text.ElideRight }
            Label { objectName: "SMoney"; width: giftRow.cell * 18; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.danger; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Label { objectName: "GMoney"; width: giftRow.cell * 18; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.success; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Label { objectName: "Log"; width: giftRow.cell * 19; height: parent.height; elide: Text.ElideRight; color: Theme.textDim }
        }
    }

    DialogFrame {
        objectName: "GiftPanel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "선물하기"
        onClosed: dlg.WindowClose()

        Column {
            width: parent.width
            spacing: Theme.spacing

            FormRow {
                width: parent.width
                caption: "보유 머니"
                Label { id: moneyLabel; objectName: "GiftMoney"; height: parent.height; color: Theme.money }
            }
            FormRow {
                width: parent.width
                caption: "받는 아이디"
                KorTextField { id: toField; objectName: "GiftTo"; width: parent.width }
            }
            FormRow {
                width: parent.width
                caption: "선물 금액"
                TextField { id: amountField; objectName: "GiftAmount"; width: parent.width; digitsOnly: true }
            }
            FormRow {
                width: parent.width
                caption: "환전 비밀번호"
                TextField { id: passField; objectName: "GiftPass"; width: parent.width; password: true }
            }
            Button { objectName: "GiftSend"; anchors.right: parent.right; text: "선물하기"; accent: true; onClicked: dlg.PressApply() }
            Label { text: "선물 내역"; font.bold: true }
            ScrollView {
                width: parent.width
                height: 180
                contentWidth: width
                Column { id: rows; objectName: "GiftRows"; width: parent.width }
            }
        }
    }
}
