import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The user's receipts.
MyReceiptDlg {
    id: dlg

    anchors.fill: parent
    root: rows
    itemPref: Component {
        Row {
            spacing: Theme.spacing
            height: Theme.touchTarget
            Label { objectName: "Date"; width: 170; height: parent.height; color: Theme.textDim }
            Label { objectName: "Type"; width: 90; height: parent.height }
            Label { objectName: "Contents"; width: 220; height: parent.height; elide: Text.ElideRight }
            Label { objectName: "Amount"; width: 120; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money }
        }
    }

    DialogFrame {
        objectName: "ReceiptPanel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "영수증"
        onClosed: dlg.WindowClose()

        ScrollView {
            anchors.fill: parent
            implicitHeight: 360
            contentWidth: width
            Column { id: rows; objectName: "ReceiptRows"; width: parent.width }
        }
    }
}
