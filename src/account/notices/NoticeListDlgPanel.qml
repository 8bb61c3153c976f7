import QtQuick
import Cardroom.Ui
import Cardroom.Account

// The notice board, or the event board with `eventPage`: the list of titles
// and, above it, the view of one entry.
NoticeListDlg {
    id: dlg

    readonly property string board: eventPage ? "Event" : "Notice"

    anchors.fill: parent
    root: rows
    noticeView: view
    qnaPref: Component {
        Row {
            id: noticeRow
            width: parent ? parent.width : 0
            spacing: Theme.spacing
            height: Theme.touchTarget
            Button { objectName: "Button"; width: noticeRow.width * 0.7; height: parent.height }
            Label { objectName: "DateText"; width: noticeRow.width * 0.3 - Theme.spacing; height: parent.height; color: Theme.textDim; verticalAlignment: Text.AlignVCenter; textFormat: Text.PlainText; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9 }
        }
    }

    DialogFrame {
        trapFocus: !viewFrame.visible
        objectName: dlg.board + "Panel"
        // Opened by the dialog, not by open(): take the keys so that Escape closes it.
        onVisibleChanged: if (visible) forceActiveFocus()
        title: dlg.eventPage ? "이벤트" : "공지사항"
        onClosed: dlg.PressLobby()

        ScrollView {
            anchors.fill: parent
            implicitHeight: 420
            contentWidth: width
            Column { id: rows; objectName: dlg.board + "Rows"; width: parent.width }
        }
    }

    NoticeViewDlg {
        id: view

        anchors.fill: parent
        z: 101  // above the list's frame (z 100)
        noticeList: dlg
        titleText: viewTitle
        contText: viewText
        scorllBar: textScroll

        DialogFrame {
            id: viewFrame
            objectName: dlg.board + "ViewPanel"
            onVisibleChanged: if (visible) forceActiveFocus()
            title: dlg.eventPage ? "이벤트" : "공지사항"
            onClosed: view.WindowClose()

            Column {
                anchors.fill: parent
                spacing: Theme.spacing
                Label {
                    id: viewTitle
                    objectName: dlg.board + "ViewTitle"
                    width: parent.width
                    font.bold: true
                    elide: Text.ElideRight
                    textFormat: Text.PlainText
                }
                ScrollView {
                    id: textScroll
                    objectName: dlg.board + "ViewScroll"
                    width: parent.width
                    height: 320
                    contentWidth: width
                    Label {
                        id: viewText
                        objectName: dlg.board + "ViewText"
                        width: textScroll.width
                        wrapMode: Text.Wrap
                        // The operator's bold, colour and breaks, escaped and filtered by the dialog.
                        textFormat: Text.StyledText
                    }
                }
                Button {
                    id: back
                    objectName: dlg.board + "Back"
                    text: "목록"
                    onClicked: view.PressGoPrev()
                }
            }
        }
    }
}
