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
            id: memberRow
            width: parent ? parent.width : 0
            spacing: Theme.spacing
            height: Theme.touchTarget
            Label { objectName: "TextName"; width: memberRow.width - bet.width - money.width - 2 * Theme.spacing; height: parent.height; elide: Text.ElideRight }
            Label { id: bet; objectName: "TextBet"; width: memberRow.width * 0.3; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Button { id: money; objectName: "Button"; text: "보유머니" }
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
            Label { objectName: "MyChildrenEmpty"; width: parent.width; horizontalAlignment: Text.AlignHCenter; topPadding: Theme.padding; color: Theme.textDim; text: "추천한 회원이 없습니다."; visible: rows.visibleChildren.length === 0 }
        }
    }
}
