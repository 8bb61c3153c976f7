import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Account

// The one-to-one question board: the list of the user's questions, the view
// of one question with its answer, and the form for a new question.
QnAListDlg {
    id: dlg

    anchors.fill: parent
    root: rows
    pageText: pageLabel
    qnaView: view
    qnaWrite: write
    qnaPref: Component {
        // Cells share the list's width, so a narrow screen cuts no date.
        Row {
            id: qnaRow
            width: parent ? parent.width : 0
            spacing: Theme.spacing
            height: Theme.touchTarget
            Button { objectName: "Button"; width: qnaRow.width * 0.56; height: parent.height }
            Label { objectName: "RepText"; width: qnaRow.width * 0.1; height: parent.height; verticalAlignment: Text.AlignVCenter; color: Theme.textDim; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
            Label { objectName: "DateText"; width: qnaRow.width * 0.34 - 2 * Theme.spacing; height: parent.height; verticalAlignment: Text.AlignVCenter; color: Theme.textDim; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
        }
    }

    DialogFrame {
        trapFocus: !viewFrame.visible && !writeFrame.visible
        objectName: "QnAPanel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: "1:1 문의"
        onClosed: dlg.PressLobby()

        Column {
            anchors.fill: parent
            spacing: Theme.spacing
            ScrollView {
                width: parent.width
                height: 400
                contentWidth: width
                Column { id: rows; objectName: "QnARows"; width: parent.width }
                Label { objectName: "QnAEmpty"; width: parent.width; horizontalAlignment: Text.AlignHCenter; topPadding: Theme.padding; color: Theme.textDim; text: "문의하신 글이 없습니다."; visible: rows.visibleChildren.length === 0 }
            }
            Row {
                id: pager
                spacing: Theme.spacing
                Button { objectName: "QnAPrev"; text: "이전"; onClicked: dlg.PressPrev() }
                Label { id: pageLabel; objectName: "QnAPage"; text: "1"; width: 40; height: parent.height; horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter }
                Button { objectName: "QnANext"; text: "다음"; onClicked: dlg.PressNext() }
                Button { objectName: "QnAWriteButton"; text: "글쓰기"; accent: true; onClicked: dlg.PressQnAWrite() }
            }
        }
    }

    QnAViewDlg {
        id: view

        anchors.fill: parent
        z: 101  // above the list's frame (z 100)
        titleText: viewTitle
        contText: viewText
        repText: viewAnswer

        DialogFrame {
            id: viewFrame
            objectName: "QnAViewPanel"
            onVisibleChanged: if (visible) forceActiveFocus()
            title: "1:1 문의"
            onClosed: view.WindowClose()

            Column {
                anchors.fill: parent
                spacing: Theme.spacing
                Label { id: viewTitle; objectName: "QnAViewTitle"; width: parent.width; font.bold: true; elide: Text.ElideRight }
                Label { id: viewText; objectName: "QnAViewText"; width: parent.width; wrapMode: Text.Wrap }
                Label { text: "답변"; color: Theme.textDim }
                Label { id: viewAnswer; objectName: "QnAViewAnswer"; width: parent.width; wrapMode: Text.Wrap; color: Theme.money }
                Button { objectName: "QnAViewBack"; text: "목록"; onClicked: view.PressGoPrev() }
            }
        }
    }

    QnAWriteDlg {
        id: write

        anchors.fill: parent
        z: 101
        titleInput: titleField
        contInput: questionField

        DialogFrame {
            id: writeFrame
            objectName: "QnAWritePanel"
            onVisibleChanged: if (visible) forceActiveFocus()
            title: "문의하기"
            onClosed: write.WindowClose()

            Column {
                anchors.fill: parent
                spacing: Theme.spacing
                KorTextField { id: titleField; objectName: "QnATitle"; width: parent.width; placeholderText: "제목" }
                KorTextArea { id: questionField; objectName: "QnAQuestion"; width: parent.width; height: 260; placeholderText: "문의 내용 (1024자 미만)" }
                Row {
                    spacing: Theme.spacing
                    Button { objectName: "QnASend"; text: "보내기"; accent: true; onClicked: write.PressWrite() }
                    Button { objectName: "QnAWriteBack"; text: "목록"; onClicked: write.PressGoPrev() }
                }
            }
        }
    }
}
