import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// The alert and confirm box as it looks: a dimmed screen, a panel with the
// message, the alert's single OK, or the confirm's OK and cancel.
GAlertBox {
    id: box
    objectName: "AlertBox"
    contText: message
    debugText: debugLog
    buttons: [alertOk, confirmOk, confirmCancel]

    Item {
        objectName: "Panel"
        anchors.fill: parent
        visible: false
        Keys.onReturnPressed: if (!box.confirm) box.PressOK()
        Keys.onEnterPressed: if (!box.confirm) box.PressOK()
        Keys.onEscapePressed: box.PressClose()

        Rectangle {
            anchors.fill: parent
            color: Theme.overlay
            // Nothing under the box takes the pointer while it is open.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
            }
        }

        Rectangle {
            objectName: "Frame"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.padding, 520)
            height: column.implicitHeight + 2 * Theme.padding
            radius: Theme.radiusLarge
            color: Theme.panel
            border.color: Theme.panelBorder
            border.width: Theme.borderWidth

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.padding

                Text {
                    id: message
                    objectName: "Message"
                    width: parent.width
                    topPadding: Theme.padding
                    bottomPadding: Theme.spacing
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontNormal
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }

                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing

                    Button {
                        id: alertOk
                        objectName: "AlertOk"
                        text: "확인"
                        accent: true
                        onClicked: box.PressOK()
                    }
                    Button {
                        id: confirmOk
                        objectName: "ConfirmOk"
                        text: "확인"
                        accent: true
                        onClicked: box.PressOK()
                    }
                    Button {
                        id: confirmCancel
                        objectName: "ConfirmCancel"
                        text: "취소"
                        onClicked: box.PressClose()
                    }
                }
            }
        }
    }

    // The developer's text of the advert wrapper's messages; never shown to players.
    Text {
        id: debugLog
        objectName: "DebugLog"
        visible: false
        textFormat: Text.PlainText
    }
}
