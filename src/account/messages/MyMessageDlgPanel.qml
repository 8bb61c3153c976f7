import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Account

// The operator's messages to the user: the list, five pages of ten, and the
// view of one message with its acknowledgement.
MyMessageDlg {
    id: dlg

    anchors.fill: parent
    root: rows
    pager: pages
    qnaPref: Component {
        // Cells share the list's width, so a narrow screen cuts no date.
        Row {
            id: noteRow
            width: parent ? parent.width : 0
            spacing: Theme.spacing
            height: Theme.touchTarget
            Button { objectName: "Button"; width: noteRow.width * 0.6; height: parent.height }
            Label { objectName: "RepText"; width: noteRow.width * 0.07; height: parent.height; verticalAlignment: Text.AlignVCenter; color: Theme.textDim }
            Label { objectName: "DateText"; width: noteRow.width * 0.33 - 2 * Theme.spacing; height: parent.height; verticalAlignment: Text.AlignVCenter; color: Theme.textDim; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
        }
    }

    DialogFrame {
        trapFocus: !viewFrame.visible
        objectName: "MessagePanel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "쪽지함"
        onClosed: dlg.PressLobby()

        Column {
            anchors.fill: parent
            spacing: Theme.spacing
            ScrollView {
                width: parent.width
                height: 400
                contentWidth: width
                Column { id: rows; objectName: "MessageRows"; width: parent.width }
                Label { objectName: "MessageEmpty"; width: parent.width; horizontalAlignment: Text.AlignHCenter; topPadding: Theme.padding; color: Theme.textDim; text: "받은 쪽지가 없습니다."; visible: rows.visibleChildren.length === 0 }
            }
            BtPager {
                id: pages
                objectName: "MessagePager"
                pageTot: 5  // the buttons' clicks are the pager's own
                width: parent.width
                height: Theme.touchTarget
                Button { objectName: "MessagePage0"; x: 0; text: "1" }
                Button { objectName: "MessagePage1"; x: 1 * (width + Theme.spacing); text: "2" }
                Button { objectName: "MessagePage2"; x: 2 * (width + Theme.spacing); text: "3" }
                Button { objectName: "MessagePage3"; x: 3 * (width + Theme.spacing); text: "4" }
                Button { objectName: "MessagePage4"; x: 4 * (width + Theme.spacing); text: "5" }
            }
        }
    }

    MyMessageWrite {
        id: view

        anchors.fill: parent
        z: 101  // above the list's frame (z 100)
        titleText: viewTitle
        contentsText: viewText
        answerField: answer
        noAnswers: [answerRow]

        DialogFrame {
            id: viewFrame
            objectName: "MessageViewPanel"
            onVisibleChanged: if (visible) forceActiveFocus()
            title: "쪽지"
            onClosed: view.WindowClose()

            Column {
                anchors.fill: parent
                spacing: Theme.spacing
                Label { id: viewTitle; objectName: "MessageViewTitle"; width: parent.width; font.bold: true; elide: Text.ElideRight }
                Label { id: viewText; objectName: "MessageViewText"; width: parent.width; wrapMode: Text.Wrap }
                Row {
                    id: answerRow
                    objectName: "MessageAnswerRow"
                    spacing: Theme.spacing
                    KorTextField { id: answer; objectName: "MessageAnswer"; width: 300 }
                    Button { objectName: "MessageWrite"; text: "확인"; accent: true; onClicked: view.PressWrite() }
                }
                Button { objectName: "MessageBack"; text: "목록"; onClicked: view.PressGoPrev() }
            }
        }
    }
}
