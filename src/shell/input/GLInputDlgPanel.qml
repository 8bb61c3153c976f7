pragma ComponentBehavior: Bound
import QtQuick
import Cardroom.Ui
import Cardroom.Shell

// The on-screen keyboard dialog. On the desktop a card with the field and
// its buttons; on a phone the field on top and the keys at the bottom.
GLInputDlg {
    id: dlg

    anchors.fill: parent
    keyboards: [letters, symbols]
    inputPanels: [singlePc, singleMobile, multiPc, multiMobile]

    readonly property bool lineTypeMulti: lineType !== 0
    readonly property bool onPhone: panelType === GLInputDlg.SingleMobile || panelType === GLInputDlg.MultiMobile
    readonly property int keyGap: 4
    readonly property real keyWidth: (keyArea.width - 2 * keyGap - 9 * keyGap) / 10
    readonly property real keyHeight: Math.max(Theme.touchTarget, Math.min(56, keyArea.parent.height / 14))

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        visible: false

        // The desktop: a dialog like the others, which Escape and its close
        // button close too.
        DialogFrame {
            id: card
            objectName: "KeyCard"
            closeName: "KeyCardClose"
            title: "글자 입력"
            contentHeight: cardColumn.implicitHeight
            onClosed: dlg.WindowClose()

            Column {
                id: cardColumn
                anchors.fill: parent
                spacing: Theme.padding


                Item {
                    id: singlePc
                    objectName: "SinglePC"
                    visible: false
                    width: parent.width
                    height: visible ? Theme.touchTarget : 0

                    GLKorInput {
                        objectName: "GLInput"
                        anchors.fill: parent
                        KorTextField {
                            id: singlePcField
                            objectName: "KeyField"
                            anchors.fill: parent
                            composing: false
                        }
                    }
                }

                Item {
                    id: multiPc
                    objectName: "MultiPc"
                    visible: false
                    width: parent.width
                    height: visible ? Theme.touchTarget * 4 : 0

                    GLKorInput {
                        objectName: "GLInput"
                        anchors.fill: parent
                        input: multiPcField.edit
                        KorTextArea {
                            id: multiPcField
                            objectName: "KeyField"
                            anchors.fill: parent
                            composing: false
                        }
                    }
                }

                Row {
                    anchors.right: parent.right
                    spacing: Theme.spacing

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: dlg.korean ? "한글 입력 (한/영 키로 전환)" : "영문 입력 (한/영 키로 전환)"
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontSmall
                        color: Theme.textDim
                        textFormat: Text.PlainText
                    }
                    Button {
                        objectName: "KeyClose"
                        text: "닫기"
                        onClicked: dlg.WindowClose()
                    }
                    Button {
                        objectName: "KeyOk"
                        text: "확인"
                        accent: true
                        onClicked: dlg.PressOK()
                    }
                }
            }
        }

        Connections {
            target: dlg
            function onOpenChanged() {
                if (dlg.opened && !dlg.onPhone) {
                    card.open()
                    // The field keeps the keys, not the frame.
                    const field = dlg.lineTypeMulti ? multiPcField.edit : singlePcField
                    field.forceActiveFocus()
                } else if (!dlg.opened) {
                    card.close()
                }
            }
        }

        // The phone: the field at the top, the keys at the bottom.
        Rectangle {
            objectName: "KeyDim"
            visible: dlg.onPhone
            anchors.fill: parent
            color: Theme.overlay

            // Nothing beneath the keyboard takes a press while it is open.
            MouseArea {
                anchors.fill: parent
            }
        }

        Rectangle {
            id: mobileBar
            objectName: "MobileBar"
            visible: dlg.onPhone
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: mobileRow.height + 2 * Theme.spacing
            color: Theme.panel

            Row {
                id: mobileRow
                x: Theme.spacing
                y: Theme.spacing
                spacing: Theme.spacing
                readonly property real fieldWidth: mobileBar.width - 3 * Theme.spacing - okMobile.width

                Item {
                    id: singleMobile
                    objectName: "SingleMobile"
                    visible: false
                    width: visible ? mobileRow.fieldWidth : 0
                    height: Theme.touchTarget

                    GLKorInput {
                        objectName: "GLInput"
                        anchors.fill: parent
                        KorTextField {
                            objectName: "KeyField"
                            anchors.fill: parent
                            composing: false
                        }
                    }
                }

                Item {
                    id: multiMobile
                    objectName: "MultiMobile"
                    visible: false
                    width: visible ? mobileRow.fieldWidth : 0
                    height: visible ? Theme.touchTarget * 3 : 0

                    GLKorInput {
                        objectName: "GLInput"
                        anchors.fill: parent
                        input: multiMobileField.edit
                        KorTextArea {
                            id: multiMobileField
                            objectName: "KeyField"
                            anchors.fill: parent
                            composing: false
                        }
                    }
                }

                Button {
                    id: okMobile
                    objectName: "KeyOkMobile"
                    text: "확인"
                    accent: true
                    onClicked: dlg.PressOK()
                }
            }
        }

        Rectangle {
            objectName: "KeyArea"
            visible: letters.visible || symbols.visible
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 4 * dlg.keyHeight + 5 * dlg.keyGap
            color: Theme.panelRaised
        }

        Item {
            id: keyArea
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: dlg.keyGap
            height: 4 * dlg.keyHeight + 3 * dlg.keyGap

            // The letter page: the two-set layout.
            Column {
                id: letters
                objectName: "Letters"
                anchors.fill: parent
                spacing: dlg.keyGap

                Row {
                    spacing: dlg.keyGap
                    Repeater {
                        model: [["q", "ㅂ", "ㅃ"], ["w", "ㅈ", "ㅉ"], ["e", "ㄷ", "ㄸ"], ["r", "ㄱ", "ㄲ"], ["t", "ㅅ", "ㅆ"], ["y", "ㅛ", "ㅛ"], ["u", "ㅕ", "ㅕ"], ["i", "ㅑ", "ㅑ"], ["o", "ㅐ", "ㅒ"], ["p", "ㅔ", "ㅖ"]]
                        delegate: letterKey
                    }
                }
                Row {
                    x: (dlg.keyWidth + dlg.keyGap) / 2
                    spacing: dlg.keyGap
                    Repeater {
                        model: [["a", "ㅁ", "ㅁ"], ["s", "ㄴ", "ㄴ"], ["d", "ㅇ", "ㅇ"], ["f", "ㄹ", "ㄹ"], ["g", "ㅎ", "ㅎ"], ["h", "ㅗ", "ㅗ"], ["j", "ㅓ", "ㅓ"], ["k", "ㅏ", "ㅏ"], ["l", "ㅣ", "ㅣ"]]
                        delegate: letterKey
                    }
                }
                Row {
                    spacing: dlg.keyGap
                    KeyButton {
                        objectName: "KeyShift"
                        width: dlg.keyWidth * 1.5 + dlg.keyGap / 2
                        height: dlg.keyHeight
                        text: "⇧"
                        key.type: WebKey.Contrl
                        key.eng: "shift"
                    }
                    Repeater {
                        model: [["z", "ㅋ", "ㅋ"], ["x", "ㅌ", "ㅌ"], ["c", "ㅊ", "ㅊ"], ["v", "ㅍ", "ㅍ"], ["b", "ㅠ", "ㅠ"], ["n", "ㅜ", "ㅜ"], ["m", "ㅡ", "ㅡ"]]
                        delegate: letterKey
                    }
                    KeyButton {
                        objectName: "KeyBack"
                        width: dlg.keyWidth * 1.5 + dlg.keyGap / 2
                        height: dlg.keyHeight
                        text: "⌫"
                        key.type: WebKey.Contrl
                        key.eng: "back"
                    }
                }
                Row {
                    spacing: dlg.keyGap
                    KeyButton {
                        objectName: "To123"
                        width: dlg.keyWidth * 1.5
                        height: dlg.keyHeight
                        text: "123"
                        font.pixelSize: Theme.fontNormal
                        key.type: WebKey.Contrl
                        key.eng: "123"
                    }
                    KeyButton {
                        objectName: "KeyIme"
                        width: dlg.keyWidth * 1.5
                        height: dlg.keyHeight
                        text: dlg.korean ? "한/영" : "영/한"
                        font.pixelSize: Theme.fontNormal
                        key.type: WebKey.Contrl
                        key.eng: "한영"
                    }
                    KeyButton {
                        objectName: "KeySpace"
                        width: dlg.keyWidth * 4 + 3 * dlg.keyGap
                        height: dlg.keyHeight
                        text: "띄어쓰기"
                        font.pixelSize: Theme.fontNormal
                        key.type: WebKey.Contrl
                        key.eng: "space"
                    }
                    KeyButton {
                        objectName: "KeyEnter"
                        width: dlg.keyWidth * 3 + 2 * dlg.keyGap - dlg.keyGap * 0
                        height: dlg.keyHeight
                        text: dlg.lineTypeMulti ? "줄바꿈" : "완료"
                        font.pixelSize: Theme.fontNormal
                        accent: true
                        key.type: WebKey.Contrl
                        key.eng: dlg.lineTypeMulti ? "newline" : "return"
                    }
                }
            }

            // The digit-and-symbol page: each key types its label.
            Column {
                id: symbols
                objectName: "Symbols"
                anchors.fill: parent
                spacing: dlg.keyGap

                Row {
                    spacing: dlg.keyGap
                    Repeater {
                        model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]
                        delegate: KeyButton {
                            required property string modelData
                            objectName: "Key_" + modelData
                            width: dlg.keyWidth
                            height: dlg.keyHeight
                            text: modelData
                            key.type: WebKey.Digit
                            key.index: 1
                        }
                    }
                }
                Row {
                    spacing: dlg.keyGap
                    Repeater {
                        model: ["-", "/", ":", ";", "(", ")", "~", "&", "@", "\""]
                        delegate: symbolKey
                    }
                }
                Row {
                    spacing: dlg.keyGap
                    Repeater {
                        model: [".", ",", "?", "!", "'", "*", "#", "+", "="]
                        delegate: symbolKey
                    }
                    KeyButton {
                        width: dlg.keyWidth
                        height: dlg.keyHeight
                        text: "⌫"
                        key.type: WebKey.Contrl
                        key.eng: "back"
                        key.index: 1
                    }
                }
                Row {
                    spacing: dlg.keyGap
                    KeyButton {
                        objectName: "ToLetters"
                        width: dlg.keyWidth * 1.5
                        height: dlg.keyHeight
                        text: "가나다"
                        font.pixelSize: Theme.fontNormal
                        key.type: WebKey.Contrl
                        key.eng: "123"
                        key.index: 1
                    }
                    KeyButton {
                        width: dlg.keyWidth * 5.5 + 5 * dlg.keyGap
                        height: dlg.keyHeight
                        text: "띄어쓰기"
                        font.pixelSize: Theme.fontNormal
                        key.type: WebKey.Contrl
                        key.eng: "space"
                        key.index: 1
                    }
                    KeyButton {
                        width: dlg.keyWidth * 3 + 2 * dlg.keyGap
                        height: dlg.keyHeight
                        text: dlg.lineTypeMulti ? "줄바꿈" : "완료"
                        font.pixelSize: Theme.fontNormal
                        accent: true
                        key.type: WebKey.Contrl
                        key.eng: dlg.lineTypeMulti ? "newline" : "return"
                        key.index: 1
                    }
                }
            }
        }
    }

    Component {
        id: letterKey
        KeyButton {
            required property var modelData
            objectName: "Key_" + modelData[0]
            width: dlg.keyWidth
            height: dlg.keyHeight
            text: modelData[1]
            key.type: WebKey.Normal
            key.eng: modelData[0]
            key.shiftEng: modelData[0].toUpperCase()
            key.kor: modelData[1]
            key.shiftKor: modelData[2]
        }
    }

    Component {
        id: symbolKey
        KeyButton {
            required property string modelData
            objectName: "Sym_" + modelData.charCodeAt(0)
            width: dlg.keyWidth
            height: dlg.keyHeight
            text: modelData
            key.type: WebKey.Specail
            key.index: 1
        }
    }
}
