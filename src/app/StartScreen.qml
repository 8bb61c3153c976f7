import QtQuick
import Cardroom.App
import Cardroom.Ui
import Cardroom.Shell
import Cardroom.Lobby

// Screen 0, start and login: the build profile, the feature switches and the
// start-up controller, bound from the run profile, and the login windows that
// open over it.
Item {
    id: screen
    objectName: "StartScreen"

    readonly property var profile: RunProfile.values

    SceneMain {
        id: scenes
    }
    ButtonClickSounds {}
    Component.onCompleted: scenes.FadeOut()

    ProjectSetting {
        id: projectSetting
        objectName: "ProjectSetting"
        appName: screen.profile.appName
        codeName: screen.profile.codeName
        serverURL: screen.profile.serverURL
        serverTournaURL: screen.profile.serverTournaURL
        wwwRoot: screen.profile.WWWRoot
        testServerURL: screen.profile.testServerURL
        testServerTournaURL: screen.profile.testServerTournaURL
        testWWWRoot: screen.profile.testWWWRoot
        orientation: screen.profile.orientation
        connection: screen.profile.connection
        testMobile: screen.profile.testMobile
        bundleVersion: screen.profile.bundleVersion
    }

    GameSetting {
        objectName: "GameSetting"
        useAvatarFlag: screen.profile.useAvatarFlag
        useMobileStarter: screen.profile.useMobileStarter
        useLoginBox: screen.profile.useLoginBox
        notUsePreFoldButton: screen.profile.notUsePreFoldButton
        exitUseHistoryBack: screen.profile.exitUseHistoryBack
    }

    Intro {
        objectName: "Intro"
        projSetting: projectSetting
        security: screen.profile.security
        directGoGame: screen.profile.directGoGame
        isPublic: screen.profile.isPublic
        ipCertificateURL: screen.profile.ipCertificateURL
        webglMobileStarter: starter
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.padding * 2

        Text {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: "카드룸"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
        }
    }

    // The login windows lie over the start screen; the connection manager opens them.
    StartLogin {
        isPublic: screen.profile.isPublic
        profile: screen.profile
    }

    // Shown to a phone's browser while it asks for the full screen.
    Rectangle {
        id: starter
        objectName: "MobileStarter"
        anchors.fill: parent
        visible: false
        color: Theme.background

        Text {
            anchors.centerIn: parent
            text: "전체 화면으로 시작합니다"
            color: Theme.text
            font.family: Theme.fontFamily
            font.pixelSize: Theme.fontTitle
        }
    }
}
