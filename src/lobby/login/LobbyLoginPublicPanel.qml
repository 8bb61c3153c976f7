import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The public edition's login window: the adult verification notices, the
// choice of road, the id-and-password panel, and the terms consent above them.
LobbyLoginPublic {
    id: login
    objectName: "LobbyLoginPublic"
    anchors.fill: parent
    idField: idInput
    passField: passInput
    versionText: version
    selectPanel: select
    loginPanel: loginBox
    testifyNeedPanel: testifyNeed
    testifyPanel: testifyOpen
    serviceInfo: terms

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

                // The device must be verified as an adult's first.
                Column {
                    id: testifyNeed
                    objectName: "TestifyNeed"
                    width: parent.width
                    spacing: Theme.spacing + 4
                    visible: false
                    Text {
                        width: parent.width
                        text: "게임을 이용하려면 성인 인증이 필요합니다."
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontNormal
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    Button {
                        objectName: "TestifyGo"
                        width: parent.width
                        text: "성인 인증하기"
                        accent: true
                        onClicked: login.PressTestifyPageGo()
                    }
                }

                Column {
                    id: testifyOpen
                    objectName: "TestifyOpen"
                    width: parent.width
                    spacing: Theme.spacing + 4
                    visible: false
                    Text {
                        width: parent.width
                        text: "인증 페이지에서 인증을 마친 뒤\n아래 버튼을 눌러 주세요."
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: Theme.fontNormal
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    Button {
                        objectName: "TestifyDone"
                        width: parent.width
                        text: "인증 완료"
                        accent: true
                        onClicked: login.PressTestifyDone()
                    }
                }

                Column {
                    id: select
                    objectName: "SelectPanel"
                    width: parent.width
                    spacing: Theme.spacing + 4
                    visible: false
                    Button {
                        objectName: "GoogleButton"
                        width: parent.width
                        text: "게임 계정으로 시작"
                        accent: true
                        enabled: !login.busy
                        onClicked: login.PressGoogle()
                    }
                    Button {
                        objectName: "NormalButton"
                        width: parent.width
                        text: "아이디로 로그인"
                        enabled: !login.busy
                        onClicked: login.PressNormal()
                    }
                }

                Column {
                    id: loginBox
                    objectName: "LoginPanel"
                    width: parent.width
                    spacing: Theme.spacing + 4
                    visible: false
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
                        enabled: !login.busy
                        onClicked: login.PressLogin()
                    }
                    Button {
                        objectName: "RegisterButton"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "회원가입"
                        onClicked: login.PressRegister()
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
    }

    ServiceInfoPanel {
        id: terms
        version: login.version
    }
}
