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
            id: receiptRow
            readonly property real cell: (width - 3 * spacing) / 100
            width: parent ? parent.width : 0
            spacing: Theme.spacing
            height: Theme.touchTarget
            Label { objectName: "Date"; width: receiptRow.cell * 28; height: parent.height; color: Theme.textDim; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Label { objectName: "Type"; width: receiptRow.cell * 16; height: parent.height; elide: Text.ElideRight }
            Label { objectName: "Contents"; width: receiptRow.cell * 34; height: parent.height; elide: Text.ElideRight }
            Label { objectName: "Amount"; width: receiptRow.cell * 22; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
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
