import QtQuick
import Cardroom.Ui
import Cardroom.Account

// Money to saved money and back, and the past conversions. The dialog
// rewrites the lobby's labels of the two amounts.
PointChange {
    id: dlg

    anchors.fill: parent
    moneyText: moneyLabel
    saveText: saveLabel
    m2pInput: m2pField
    p2mInput: p2mField
    root: rows
    itemPref: Component {
        Row {
            id: logRow
            readonly property real cell: (width - 2 * spacing) / 100
            width: parent ? parent.width : 0
            spacing: Theme.spacing
            height: Theme.touchTarget
            Label { objectName: "Date"; width: logRow.cell * 40; height: parent.height; color: Theme.textDim; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Label { objectName: "SMoney"; width: logRow.cell * 30; height: parent.height; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Label { objectName: "GMoney"; width: logRow.cell * 30; height: parent.height; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
        }
    }

    DialogFrame {
        objectName: "PointChangePanel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "머니 전환"
        onClosed: dlg.WindowClose()

        Column {
            width: parent.width
            spacing: Theme.spacing

            FormRow {
                width: parent.width
                caption: "보유 머니"
                Label { id: moneyLabel; objectName: "PointMoney"; height: parent.height; color: Theme.money }
            }
            FormRow {
                width: parent.width
                caption: "금고 머니"
                Label { id: saveLabel; objectName: "PointSave"; height: parent.height; color: Theme.money }
            }
            FormRow {
                width: parent.width
                caption: "금고에 넣기"
                Row {
                    width: parent.width
                    spacing: Theme.spacing
                    TextField { id: m2pField; objectName: "M2PInput"; width: parent.width - m2pButton.width - parent.spacing; digitsOnly: true }
                    Button { id: m2pButton; objectName: "M2PButton"; text: "넣기"; accent: true; onClicked: dlg.PressChange("m2p") }
                }
            }
            FormRow {
                width: parent.width
                caption: "금고에서 빼기"
                Row {
                    width: parent.width
                    spacing: Theme.spacing
                    TextField { id: p2mField; objectName: "P2MInput"; width: parent.width - p2mButton.width - parent.spacing; digitsOnly: true }
                    Button { id: p2mButton; objectName: "P2MButton"; text: "빼기"; accent: true; onClicked: dlg.PressChange("p2m") }
                }
            }
            Label { text: "전환 내역"; font.bold: true }
            ScrollView {
                width: parent.width
                height: 200
                contentWidth: width
                Column { id: rows; objectName: "PointRows"; width: parent.width }
            }
        }
    }
}
