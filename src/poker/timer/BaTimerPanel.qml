import QtQuick
import Cardroom.Ui
import Cardroom.Poker

// The turn ring around a seat's avatar: a dim track, the calm half-rings
// that empty clockwise from the top, the hurry colour for the second half,
// and the seconds left in the middle of the lower edge.
BaTimer {
    id: timer
    objectName: "Timer"

    // The size of the ring; the avatar sits inside it.
    property real ringSize: 128
    property bool showSeconds: true

    width: ringSize
    height: ringSize
    barImg: ["Timer/0_calm.png", "Timer/1_hurry.png"]
    timeText: seconds

    Image {
        anchors.fill: parent
        source: timer.Asset("Timer/2_track.png")
        visible: timer.running || timer.done
        smooth: true
    }

    // The half that empties first: Bar1 turns inside the right half.
    Item {
        x: timer.width / 2
        width: timer.width / 2
        height: timer.height
        clip: true

        Image {
            objectName: "Bar1"
            x: -timer.width / 2
            width: timer.width
            height: timer.height
            smooth: true
        }
    }

    // The other half: its bar starts turned onto the left and sweeps it empty.
    Item {
        objectName: "Bar2"
        width: timer.width / 2
        height: timer.height
        clip: true

        Image {
            width: timer.width
            height: timer.height
            smooth: true
            transform: Rotation {
                origin.x: timer.width / 2
                origin.y: timer.height / 2
                angle: 180
            }
        }
    }

    // The seconds left on a pill across the lower edge of the ring.
    Rectangle {
        anchors.centerIn: seconds
        width: Math.max(seconds.implicitWidth + Theme.spacing * 2, height)
        height: Theme.fontLarge + Theme.spacing
        radius: height / 2
        color: Theme.panel
        border.color: timer.angle <= -180 ? Theme.danger : Theme.panelBorder
        border.width: Theme.focusWidth
        visible: timer.showSeconds && seconds.visible
    }

    Text {
        id: seconds
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.bottom
        anchors.verticalCenterOffset: -Theme.spacing
        visible: false
        opacity: timer.showSeconds ? 1 : 0
        color: timer.angle <= -180 ? "#ffb199" : Theme.text
        font.family: Theme.fontFamilyBold
        font.pixelSize: Theme.fontLarge
        font.bold: true
        textFormat: Text.PlainText
    }
}
