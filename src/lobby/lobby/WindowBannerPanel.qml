import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The banner carousel: the resting picture, the strip of two pictures used
// during a slide, the three download slots, the dots and the two buttons.
WindowBanner {
    id: banner
    objectName: "WindowBanner"
    backImg: back
    windowSize: width
    bannerURL: "banner/"
    clip: true

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLarge
        color: Theme.surface
        border.width: Theme.borderWidth
        border.color: Theme.panelBorder
    }
    Image {
        id: back
        objectName: "BannerBack"
        anchors.fill: parent
        anchors.margins: Theme.borderWidth
        fillMode: Image.PreserveAspectCrop
    }
    Item {
        objectName: "BannerAni"
        width: 2 * banner.width
        height: banner.height
        visible: false
        Image { objectName: "1"; x: 0; width: banner.width; height: banner.height; fillMode: Image.PreserveAspectCrop }
        Image { objectName: "2"; x: banner.width; width: banner.width; height: banner.height; fillMode: Image.PreserveAspectCrop }
    }
    Item {
        objectName: "BannerBuffer"
        visible: false
        Image { objectName: "1" }
        Image { objectName: "2" }
        Image { objectName: "3" }
    }
    Row {
        objectName: "Dot"
        readonly property int current: banner.current
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.padding
        spacing: Theme.padding
        BannerDot { objectName: "Dot0"; current: parent.current === 0 }
        BannerDot { objectName: "Dot1"; current: parent.current === 1 }
        BannerDot { objectName: "Dot2"; current: parent.current === 2 }
    }
    Button {
        objectName: "BannerPrev"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        text: "‹"
        onClicked: banner.PressNext(0)
    }
    Button {
        objectName: "BannerNext"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: parent.verticalCenter
        width: Theme.touchTarget
        text: "›"
        onClicked: banner.PressNext(1)
    }
}
