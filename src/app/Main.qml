import QtQuick
import QtQuick.Window
import Cardroom.App
import Cardroom.Ui
import Cardroom.Shell

// The client's one window. The scene manager loads the screens into it;
// the keyboard dialog, the alert box and the fade cover lie above every screen.
Window {
    id: window
    objectName: "MainWindow"
    // A portrait profile opens an upright window that fits a desktop screen.
    readonly property var profileValues: RunProfile.values
    readonly property bool upright: profileValues.orientation === 1
    width: upright ? 450 : 1280
    height: upright ? 800 : 720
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

    // The game channels: 0 the main channel, 1 the tournament channel, each
    // with its table state; they live as long as the window. The net-error
    // panel lies over every screen.
    WebSocketClientMgr {
        id: net
        objectName: "Net"
        anchors.fill: parent
        z: 5
        netErrorPanel: netError
        clients: [mainChannel, tournaChannel]

        WebSocketClient {
            id: mainChannel
            objectName: "MainChannel"
            index: 0
            GameSlot {}
        }
        WebSocketClient {
            id: tournaChannel
            objectName: "TournaChannel"
            index: 1
            GameSlot {}
        }
        NetErrorPanel {
            id: netError
            anchors.fill: parent
            manager: net
        }
    }

    // The on-screen keyboard: on a phone and in the browser a tap on a text
    // field of any screen opens it on that field. Alerts stay above it.
    GLInputDlgPanel {
        objectName: "GLInputDlg"
        anchors.fill: parent
        z: 8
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
            id: cover
            objectName: "Cover"
            anchors.fill: parent
            visible: false
            color: Theme.background
            // Set by the scene manager on each frame of the arriving screen's
            // build (0: no build): the mark below slides on, so a frame is
            // drawn for every step of the build.
            property int buildFrame: 0

            Rectangle {
                objectName: "BuildMark"
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width * 0.3, 240)
                height: 4
                radius: 2
                color: Theme.panelRaised
                visible: cover.buildFrame !== 0
                Rectangle {
                    width: parent.width / 4
                    height: parent.height
                    radius: parent.radius
                    color: Theme.trackFill
                    // Across the track and back, four pixels a frame.
                    readonly property real span: parent.width - width
                    x: span > 0 ? Math.abs((cover.buildFrame * 4) % (2 * span) - span) : 0
                }
            }
            // The leaving and the arriving screen take no input under the cover.
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
            }
        }
    }
}
