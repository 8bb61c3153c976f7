import QtQuick
import QtQuick.Window
import Cardroom.Ui
import Cardroom.Shell

// The client's one window. The scene manager loads the screens into it;
// the alert box and the fade cover lie above every screen.
Window {
    id: window
    objectName: "MainWindow"
    width: 1280
    height: 720
    visible: true
    color: Theme.background
    title: "카드룸"

    SceneMgr {
        id: scenes
        objectName: "SceneMgr"
        anchors.fill: parent
        useLoadedScenes: true
        firstScene: 0
        sceneUrls: ["qrc:/Cardroom/App/StartScreen.qml", "qrc:/Cardroom/App/LobbyScreen.qml",
            "qrc:/Cardroom/App/TableScreen.qml"]
        fadePanel: fade
        keepRoot: kept
    }

    // Objects that outlive screen loads (DontDestroy moves them here).
    Item {
        id: kept
        objectName: "Kept"
        anchors.fill: parent
    }

    GAlertBoxPanel {
        anchors.fill: parent
        z: 10
    }

    FadePanel {
        id: fade
        objectName: "Fade"
        anchors.fill: parent
        z: 20

        Rectangle {
            objectName: "Cover"
            anchors.fill: parent
            visible: false
            color: Theme.background
            // The leaving and the arriving screen take no input under the cover.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
            }
        }
    }
}
