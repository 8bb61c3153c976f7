import QtQuick
import QtQuick.Layouts
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Lobby

// The sign-up form. Which optional fields it asks for follows the form's
// switches; the id and the nick each have a duplicate check beside them.
WindowRegisterUser {
    id: form
    objectName: "WindowRegisterUser"
    anchors.fill: parent
    idField: idInput
    nickField: nickInput
    passField: passInput
    passField2: passInput2
    phoneField: phoneInput
    bankField: bankInput
    accountField: accountInput
    depositField: depositInput
    hPassField: hPassInput
    codeField: codeInput
    usePasswordConfirm: true
    usePhone: true
    useDeposit: true
    useOutcomePassword: true

    component FieldLabel: Text {
        Layout.alignment: Qt.AlignVCenter
        Layout.preferredWidth: parent && parent.width < 420 ? 76 : 110
        color: Theme.textDim
        font.family: Theme.fontFamily
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
    }

    DialogFrame {
        objectName: "RegisterPanel"
        title: "회원가입"
        preferredWidth: 600
        onClosed: form.PressNo()

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacing

            ScrollView {
                id: scroll
                objectName: "RegisterScroll"
                Layout.fillWidth: true
                Layout.fillHeight: true
                implicitHeight: grid.implicitHeight
                contentWidth: width

                GridLayout {
                    id: grid
                    width: scroll.width - Theme.scrollBarHit
                    columns: 3
                    columnSpacing: Theme.spacing
                    rowSpacing: Theme.spacing

                    FieldLabel { text: "아이디" }
                    TextField {
                        id: idInput
                        onSubmitted: form.PressOK()
                        objectName: "RegId"
                        Layout.fillWidth: true
                        placeholderText: "영문·숫자 4~10자"
                        maximumLength: 10
                        KeyNavigation.tab: idCheck
                    }
                    Button {
                        id: idCheck
                        objectName: "RegIdCheck"
                        text: "중복확인"
                        onClicked: form.PressDuplicated_ID()
                    }

                    FieldLabel { text: "닉네임" }
                    KorTextField {
                        id: nickInput
                        onSubmitted: form.PressOK()
                        objectName: "RegNick"
                        Layout.fillWidth: true
                        placeholderText: "4~8자"
                        maximumLength: 8
                    }
                    Button {
                        objectName: "RegNickCheck"
                        text: "중복확인"
                        onClicked: form.PressDuplicated_NICK()
                    }

                    FieldLabel { text: "비밀번호" }
                    TextField {
                        id: passInput
                        onSubmitted: form.PressOK()
                        objectName: "RegPass"
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        placeholderText: "영문·숫자 4~15자"
                        password: true
                        maximumLength: 15
                    }

                    FieldLabel { text: "비밀번호 확인"; visible: form.usePasswordConfirm }
                    TextField {
                        id: passInput2
                        onSubmitted: form.PressOK()
                        objectName: "RegPass2"
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        visible: form.usePasswordConfirm
                        password: true
                        maximumLength: 15
                    }

                    FieldLabel { text: "환전 비밀번호"; visible: form.useOutcomePassword }
                    TextField {
                        id: hPassInput
                        onSubmitted: form.PressOK()
                        objectName: "RegHPass"
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        visible: form.useOutcomePassword
                        placeholderText: "비밀번호와 다르게"
                        password: true
                        maximumLength: 15
                    }

                    FieldLabel { text: "전화번호"; visible: form.usePhone }
                    TextField {
                        id: phoneInput
                        onSubmitted: form.PressOK()
                        objectName: "RegPhone"
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        visible: form.usePhone
                        digitsOnly: true
                        maximumLength: 20
                    }

                    FieldLabel { text: "은행명"; visible: form.useDeposit }
                    KorTextField {
                        id: bankInput
                        onSubmitted: form.PressOK()
                        objectName: "RegBank"
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        visible: form.useDeposit
                        maximumLength: 20
                    }

                    FieldLabel { text: "계좌번호"; visible: form.useDeposit }
                    TextField {
                        id: accountInput
                        onSubmitted: form.PressOK()
                        objectName: "RegAccount"
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        visible: form.useDeposit
                        maximumLength: 30
                    }

                    FieldLabel { text: "예금주"; visible: form.useDeposit }
                    KorTextField {
                        id: depositInput
                        onSubmitted: form.PressOK()
                        objectName: "RegDeposit"
                        Layout.fillWidth: true
                        Layout.columnSpan: 2
                        visible: form.useDeposit
                        maximumLength: 20
                    }

                    FieldLabel { text: "추천 코드" }
                    TextField {
                        id: codeInput
                        onSubmitted: form.PressOK()
                        objectName: "RegCode"
                        Layout.fillWidth: true
                        maximumLength: 20
                    }
                    Button {
                        objectName: "RegCodeNone"
                        text: "코드 없음"
                        onClicked: form.PressCodeNone()
                    }
                }
            }

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.spacing
                Button {
                    objectName: "RegOk"
                    text: "가입하기"
                    accent: true
                    enabled: !form.busy
                    onClicked: form.PressOK()
                }
                Button {
                    objectName: "RegCancel"
                    text: "취소"
                    onClicked: form.PressNo()
                }
            }
        }
    }
}
