import QtQuick
import QtQuick.Layouts
import Cardroom.Ui
import Cardroom.Lobby

// The terms consent: both consents, or agree-to-all, then OK.
ServiceInfo {
    id: info
    objectName: "ServiceInfo"
    anchors.fill: parent
    totalToggle: all
    toggles: [terms, privacy]

    DialogFrame {
        objectName: "ServicePanel"
        title: "이용약관 동의"
        preferredWidth: 520
        onClosed: info.WindowClose()

        ColumnLayout {
            anchors.fill: parent
            spacing: Theme.spacing + 4

            Text {
                Layout.fillWidth: true
                text: "게임을 이용하시려면 아래 약관에 모두 동의해 주세요."
                color: Theme.textDim
                font.family: Theme.fontFamily
                font.pixelSize: Theme.fontNormal
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
            }
            Toggle {
                id: terms
                objectName: "TermsToggle"
                Layout.fillWidth: true
                box: true
                text: "서비스 이용약관 동의 (필수)"
            }
            Toggle {
                id: privacy
                objectName: "PrivacyToggle"
                Layout.fillWidth: true
                box: true
                text: "개인정보 수집 및 이용 동의 (필수)"
            }
            Button {
                objectName: "PersonalInfoButton"
                text: "개인정보 처리방침 보기"
                onClicked: info.PressPersonalInfo()
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Theme.borderWidth
                color: Theme.panelBorder
            }
            Toggle {
                id: all
                objectName: "TotalToggle"
                Layout.fillWidth: true
                box: true
                text: "전체 동의"
                font.bold: true
                onToggled: info.PressTotal()
            }
            Button {
                objectName: "ServiceOk"
                Layout.fillWidth: true
                text: "동의하고 계속"
                accent: true
                onClicked: info.PressOK()
            }
        }
    }
}
