import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// The quick-chat phrases: a list of buttons, one per line of the phrase
// file; a press sends the phrase and closes the box.
ChatBox {
    id: box
    objectName: "ChatBox"
    anchors.fill: parent
    chatBoxTxt: "poker.txt"
    root: phrases
    itemPref: Component {
        Button {
            required property string phrase
            width: parent ? parent.width - Theme.scrollBarWidth - Theme.spacing : 0
            text: phrase
        }
    }

    DialogFrame {
        objectName: "ChatBoxPanel"
        title: "빠른 채팅"
        preferredWidth: 460
        contentHeight: 7 * (Theme.touchTarget + Theme.spacing)
        onVisibleChanged: if (visible) forceActiveFocus()
        onClosed: box.WindowClose()

        ScrollView {
            anchors.fill: parent
            contentWidth: width
            Column {
                id: phrases
                objectName: "ChatPhrases"
                width: parent.width
                spacing: Theme.spacing
            }
        }
    }
}
