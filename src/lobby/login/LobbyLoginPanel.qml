import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The id-and-password login window: a card in the middle of the start
// screen. Enter in either field logs in; Tab moves between the controls.
LobbyLogin {
    id: login
    objectName: "LobbyLogin"
    anchors.fill: parent
    idField: idInput
    passField: passInput
    versionText: version

    Item {
        objectName: "Panel"
        anchors.fill: parent
        visible: false

        Backdrop {
            anchors.fill: parent
            wide: login.Asset("Backdrop/2_login_wide.png")
            upright: login.Asset("Backdrop/3_login_upright.png")
        }

        Rectangle {
            objectName: "Card"
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.dialogMargin, 440)
            height: column.implicitHeight + 2 * Theme.padding * 2
            radius: Theme.radiusLarge
            color: Theme.panel
            border.color: Theme.panelBorder
            border.width: Theme.borderWidth

            Column {
                id: column
                anchors.fill: parent
                anchors.margins: Theme.padding * 2
                spacing: Theme.spacing + 4

                Text {
                    objectName: "Title"
                    width: parent.width
                    text: "카드룸"
                    color: Theme.accent
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    text: "아이디와 비밀번호로 로그인하세요"
                    color: Theme.textDim
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
                TextField {
                    id: idInput
                    objectName: "IdField"
                    width: parent.width
                    placeholderText: "아이디"
                    maximumLength: 20
                    KeyNavigation.tab: passInput
                    onSubmitted: login.PressLogin()
                }
                TextField {
                    id: passInput
                    objectName: "PassField"
                    width: parent.width
                    placeholderText: "비밀번호"
                    password: true
                    maximumLength: 20
                    onSubmitted: login.PressLogin()
                }
                Button {
                    objectName: "LoginButton"
                    width: parent.width
                    text: "로그인"
                    accent: true
                    enabled: !login.pressed
                    onClicked: login.PressLogin()
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.spacing
                    Button {
                        objectName: "RegisterButton"
                        text: "회원가입"
                        onClicked: login.PressRegister()
                    }
                    Button {
                        objectName: "ExitButton"
                        text: "종료"
                        onClicked: login.PressExit()
                    }
                }
                Text {
                    id: version
                    objectName: "Version"
                    width: parent.width
                    color: Theme.textDisabled
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.fontSmall
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                }
            }
        }

        // Shown while a login request awaits its answer.
        Rectangle {
            objectName: "Loging"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.padding * 2
            width: waiting.implicitWidth + 2 * Theme.padding
            height: Theme.touchTarget
            radius: height / 2
            color: Theme.panelRaised
            visible: login.pressed
            Text {
                id: waiting
                anchors.centerIn: parent
                text: "로그인 중..."
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
                textFormat: Text.PlainText
            }
        }
    }
}
