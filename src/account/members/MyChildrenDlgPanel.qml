import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The members the user has referred; a click on a member shows their money.
MyChildrenDlg {
    id: dlg

    anchors.fill: parent
    root: rows
    itemPref: Component {
        Row {
            spacing: Theme.spacing
            height: Theme.touchTarget
            Label { objectName: "TextName"; width: 220; height: parent.height; elide: Text.ElideRight }
            Label { objectName: "TextBet"; width: 150; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money }
            Button { objectName: "Button"; text: "보유머니" }
        }
    }

    DialogFrame {
        objectName: "MyChildrenPanel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "추천회원"
        onClosed: dlg.WindowClose()

        ScrollView {
            anchors.fill: parent
            implicitHeight: 360
            contentWidth: width
            Column { id: rows; objectName: "MyChildrenRows"; width: parent.width }
        }
    }
}
