import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The user's poker hands: the list, one hand street by street, and the raw record.
GameLogDlg {
    id: dlg

    anchors.fill: parent
    root: rows
    foldOpen: false
    windowRoots: [hands, preflop, flop, turn, river, result]
    resultText: resultLabel
    popupText: popupLabel
    listItemPref: Component {
        // Cells share the list's width; a narrow list puts the time under the date.
        Row {
            id: handRowItem
            readonly property real cell: (width - view.width - 5 * spacing) / 100
            width: parent ? parent.width : 0
            spacing: Theme.spacing
            height: Theme.touchTarget + 16
            Label { objectName: "TextTime"; width: handRowItem.cell * 27; height: parent.height; color: Theme.textDim; wrapMode: Text.WordWrap; maximumLineCount: 2; verticalAlignment: Text.AlignVCenter }
            Label { objectName: "TextMoney"; width: handRowItem.cell * 18; height: parent.height; horizontalAlignment: Text.AlignRight; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Label { objectName: "TextEarnMoney"; width: handRowItem.cell * 20; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Label { objectName: "TextWin"; width: handRowItem.cell * 9; height: parent.height }
            Label { objectName: "TextTrace"; width: handRowItem.cell * 26; height: parent.height; elide: Text.ElideRight }
            Button { id: view; objectName: "Button"; text: "보기"; width: 64; anchors.verticalCenter: parent.verticalCenter }
        }
    }
    itemPref: [handRow, boardRow, betRow, resultRow]

    Component {
        id: handRow
        Row {
            spacing: Theme.spacing
            height: 52
            Label { objectName: "TextName"; width: 150; height: parent.height; elide: Text.ElideRight }
            Label { objectName: "TextMoney"; width: 110; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money }
            Image { objectName: "c1"; width: 36; height: 50; fillMode: Image.PreserveAspectFit }
            Image { objectName: "c2"; width: 36; height: 50; fillMode: Image.PreserveAspectFit }
            Image { objectName: "c3"; width: 36; height: 50; fillMode: Image.PreserveAspectFit }
            Image { objectName: "c4"; width: 36; height: 50; fillMode: Image.PreserveAspectFit }
        }
    }
    Component {
        id: boardRow
        Row {
            spacing: Theme.spacing
            height: 52
            Image { objectName: "c1"; width: 36; height: 50; fillMode: Image.PreserveAspectFit }
            Image { objectName: "c2"; width: 36; height: 50; fillMode: Image.PreserveAspectFit }
            Image { objectName: "c3"; width: 36; height: 50; fillMode: Image.PreserveAspectFit }
        }
    }
    Component {
        id: betRow
        Row {
            spacing: Theme.spacing
            height: 28
            Label { objectName: "TextName"; width: 150; height: parent.height; elide: Text.ElideRight }
            Rectangle { objectName: "Image"; width: 14; height: 14; radius: 7; anchors.verticalCenter: parent.verticalCenter; border.color: Theme.textDim }
            Label { objectName: "TextBet"; width: 90; height: parent.height }
            Label { objectName: "TextMoney"; width: 80; height: parent.height; horizontalAlignment: Text.AlignRight }
        }
    }
    Component {
        id: resultRow
        Row {
            spacing: Theme.spacing
            height: 28
            Label { objectName: "TextName"; width: 150; height: parent.height; elide: Text.ElideRight }
            Label { objectName: "TextWin"; width: 40; height: parent.height }
            Rectangle { objectName: "Image"; width: 14; height: 14; radius: 7; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "TextMoney"; width: 110; height: parent.height; horizontalAlignment: Text.AlignRight; color: Theme.money }
            Label { objectName: "TextTrace"; width: 120; height: parent.height; elide: Text.ElideRight }
        }
    }

    DialogFrame {
        objectName: "List"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "게임기록"
        onClosed: dlg.WindowClose()

        ScrollView {
            anchors.fill: parent
            implicitHeight: 400
            contentWidth: width
            Column { id: rows; objectName: "GameLogRows"; width: parent.width }
        }
    }

    // The hand view and its raw text lie over the list. They are plain panels,
    // not frames: a second modal frame would fight the list's for the focus.
    Rectangle {
        objectName: "View"
        anchors.fill: parent
        visible: false
        z: 110
        color: Theme.overlay

        MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onWheel: wheel => wheel.accepted = true }

        Rectangle {
            objectName: "ViewFrame"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.spacing, Theme.dialogWidth)
            height: Math.min(parent.height - 2 * Theme.spacing, 560)
            radius: Theme.radius
            color: Theme.panel
            border.color: Theme.panelBorder

            Label { id: viewTitle; x: Theme.spacing * 2; y: Theme.spacing; height: Theme.touchTarget; text: "핸드 기록"; font.bold: true }
            Button { objectName: "ViewClose"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } text: "닫기"; onClicked: dlg.ViewWindowClose() }

            ScrollView {
                anchors { left: parent.left; right: parent.right; top: viewTitle.bottom; bottom: rawButton.top; margins: Theme.spacing * 2 }
                contentWidth: width
                Column {
                    width: parent.width
                    spacing: 4
                    Label { text: "참가자"; color: Theme.textDim }
                    Column { id: hands; objectName: "Hands" }
                    Label { text: "프리플랍"; color: Theme.textDim }
                    Column { id: preflop; objectName: "Preflop" }
                    Label { text: "플랍"; color: Theme.textDim }
                    Column { id: flop; objectName: "Flop" }
                    Label { text: "턴"; color: Theme.textDim }
                    Column { id: turn; objectName: "Turn" }
                    Label { text: "리버"; color: Theme.textDim }
                    Column { id: river; objectName: "River" }
                    Label { text: "결과"; color: Theme.textDim }
                    Column { id: result; objectName: "Result" }
                    Label { id: resultLabel; objectName: "ResultText" }
                }
            }
            Button { id: rawButton; objectName: "RawButton"; anchors { left: parent.left; bottom: parent.bottom; margins: Theme.spacing * 2 } text: "원문 보기"; onClicked: dlg.ViewWindowText() }
        }

        Rectangle {
            objectName: "TextPopup"
            anchors.centerIn: parent
            width: Math.min(parent.width - 4 * Theme.spacing, Theme.dialogWidth - 2 * Theme.spacing)
            height: Math.min(parent.height - 4 * Theme.spacing, 420)
            visible: false
            radius: Theme.radius
            color: Theme.panel
            border.color: Theme.panelBorder

            Button { id: popupClose; objectName: "TextPopupClose"; anchors { right: parent.right; top: parent.top; margins: Theme.spacing } text: "닫기"; onClicked: dlg.ViewWindowTextClose() }
            ScrollView {
                anchors { left: parent.left; right: parent.right; top: popupClose.bottom; bottom: parent.bottom; margins: Theme.spacing * 2 }
                contentWidth: width
                ColorLabel { id: popupLabel; objectName: "PopupText"; width: parent.width; wrapMode: Text.WrapAnywhere }
            }
        }
    }
}
