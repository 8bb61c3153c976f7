import QtQuick
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Lobby

// The settings window: a table page (felt, card front, card back) and a
// profile page (avatar, flag), chosen by the tabs; OK keeps the choices.
WindowSetup {
    id: setup
    objectName: "WindowSetup"
    tableColor: tableRow
    frontCard: frontRow
    backCard: backRow
    avataPref: pictureButton
    avataRoot: avatarGrid
    flagPref: pictureButton
    flagRoot: flagGrid
    tabButton: tabs
    windowRoot: pages
    tablePack: "Felt"
    frontPacks: ["Cards1", "Cards2", "Cards3", "Cards4"]
    frontSprite: 12
    backPack: "CardBack"

    DialogFrame {
        id: dialog
        objectName: "SetupPanel"
        title: "환경 설정"
        preferredWidth: 640
        contentHeight: 560
        onClosed: setup.WindowClose()

        Item {
            anchors.fill: parent

            TabButton {
                id: tabs
                objectName: "SetupTabs"
                width: 2 * 140 + Theme.spacing
                height: Theme.touchTarget
                Button {
                    objectName: "SetupTabTable"
                    width: 140
                    text: "테이블"
                    TabCheck {}
                }
                Button {
                    objectName: "SetupTabProfile"
                    x: 140 + Theme.spacing
                    width: 140
                    text: "아바타·국기"
                    TabCheck {}
                }
            }

            Item {
                id: pages
                objectName: "SetupPages"
                anchors.top: tabs.bottom
                anchors.topMargin: Theme.spacing
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: footer.top
                anchors.bottomMargin: Theme.spacing

                ScrollView {
                    objectName: "TablePage"
                    anchors.fill: parent
                    contentWidth: width
                    Column {
                        width: parent.width
                        spacing: Theme.spacing
                        Label { text: "테이블 색상"; color: Theme.textDim }
                        OptionRow { id: tableRow; objectName: "TableColors"; pictureHeight: 56 }
                        Label { text: "카드 앞면"; color: Theme.textDim }
                        OptionRow { id: frontRow; objectName: "CardFronts"; pictureHeight: 84 }
                        Label { text: "카드 뒷면"; color: Theme.textDim }
                        OptionRow { id: backRow; objectName: "CardBacks"; pictureHeight: 84 }
                    }
                }
                ScrollView {
                    objectName: "ProfilePage"
                    anchors.fill: parent
                    contentWidth: width
                    visible: false
                    Column {
                        width: parent.width
                        spacing: Theme.spacing
                        Label { text: "아바타"; color: Theme.textDim }
                        Flow { id: avatarGrid; objectName: "Avatars"; width: parent.width; spacing: Theme.spacing }
                        Label { text: "국기"; color: Theme.textDim }
                        Flow { id: flagGrid; objectName: "Flags"; width: parent.width; spacing: Theme.spacing }
                    }
                }
            }

            Row {
                id: footer
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.padding
                Button { objectName: "SetupCancel"; text: "취소"; onClicked: dialog.close() }
                Button { objectName: "SetupOk"; text: "확인"; accent: true; onClicked: setup.PressOk() }
            }
        }
    }

    Component {
        id: pictureButton
        PictureOption { pictureHeight: 64 }
    }
}
