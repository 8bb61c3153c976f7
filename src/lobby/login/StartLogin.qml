import QtQuick
import Cardroom.Lobby

// What the start screen carries for signing in: the global login handler, the
// login window of the edition and the sign-up form. The connection manager
// opens the login window once the main channel is up. `profile` is the run
// profile's values; its test accounts, password suffix and referral codes are
// empty unless the profile sets them.
Item {
    id: root
    objectName: "StartLogin"
    anchors.fill: parent

    required property bool isPublic
    property var profile: ({})

    function setting(key) {
        const v = root.profile[key]
        return v === undefined || v === null ? "" : String(v)
    }

    LobbyGlobalWindow {
        objectName: "LobbyGlobalWindow"
    }

    Loader {
        id: loader
        objectName: "LoginLoader"
        anchors.fill: parent
        source: root.isPublic ? "LobbyLoginPublicPanel.qml" : "LobbyLoginPanel.qml"
        onLoaded: {
            const w = loader.item
            w.registerWindow = register
            if (root.isPublic) {
                // The build's version stands for the installed application's.
                if (root.setting("bundleVersion").length > 0) w.version = root.setting("bundleVersion")
                w.useTestify = true
                w.testifyURL = root.setting("testifyURL")
                w.downURLMobile = root.setting("downURLMobile")
                w.passwordSuffix = root.setting("passwordSuffix")
                w.referralCode = root.setting("referralCode")
            } else {
                const accounts = root.setting("testAccounts")
                w.testAccounts = accounts.length > 0 ? accounts.split(",") : []
                w.testPassword = root.setting("testPassword")
            }
        }
    }

    WindowRegisterUserPanel {
        id: register
        z: 5
        defaultCode: root.setting("defaultCode")
        simpleHPass: root.setting("simpleHPass")
    }
}
