import QtQuick
import Cardroom.Ui
import Cardroom.Lobby

// The banner carousel: the resting picture, the strip of two pictures used
// during a slide, the three download slots, the dots and the two buttons.
// On a narrow screen the buttons stand in gutters beside the picture and the
// dots in a strip under it, so they never cover its text.
WindowBanner {
    id: banner
    objectName: "WindowBanner"
    readonly property real gutter: width < 1000 ? Theme.touchTarget + 2 * Theme.spacing : 0
    readonly property real pictureWidth: width - 2 * gutter
    readonly property real dotStrip: gutter > 0 ? 10 + 2 * Theme.spacing : 0
    readonly property real pictureHeight: height - dotStrip
    backImg: back
    windowSize: pictureWidth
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
        anchors.leftMargin: banner.gutter + Theme.borderWidth
        anchors.rightMargin: banner.gutter + Theme.borderWidth
        anchors.bottomMargin: banner.dotStrip + Theme.borderWidth
        fillMode: Image.PreserveAspectCrop
    }
    Item {
        objectName: "BannerAni"
        width: 2 * banner.pictureWidth
        height: banner.pictureHeight
        visible: false
        // The slide moves x from 0; the strip starts after the left gutter.
        transform: Translate { x: banner.gutter }
        Image { objectName: "1"; x: 0; width: banner.pictureWidth; height: banner.pictureHeight; fillMode: Image.PreserveAspectCrop }
        Image { objectName: "2"; x: banner.pictureWidth; width: banner.pictureWidth; height: banner.pictureHeight; fillMode: Image.PreserveAspectCrop }
    }
    // The gutters hide the strip's ends during a slide.
    Rectangle {
        visible: banner.gutter > 0
        x: Theme.borderWidth
        y: Theme.borderWidth
        width: banner.gutter - Theme.borderWidth
        height: banner.height - 2 * Theme.borderWidth
        radius: Theme.radiusLarge
        color: Theme.surface
    }
    Rectangle {
        visible: banner.gutter > 0
        x: banner.width - banner.gutter
        y: Theme.borderWidth
        width: banner.gutter - Theme.borderWidth
        height: banner.height - 2 * Theme.borderWidth
        radius: Theme.radiusLarge
        color: Theme.surface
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
        anchors.bottomMargin: banner.dotStrip > 0 ? Theme.spacing : Theme.padding
        spacing: Theme.padding
        BannerDot { objectName: "Dot0"; current: parent.current === 0 }
        BannerDot { objectName: "Dot1"; current: parent.current === 1 }
        BannerDot { objectName: "Dot2"; current: parent.current === 2 }
    }
    Button {
        objectName: "BannerPrev"
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacing
        anchors.verticalCenter: back.verticalCenter
        width: Theme.touchTarget
        text: "‹"
        onClicked: banner.PressNext(0)
    }
    Button {
        objectName: "BannerNext"
        anchors.right: parent.right
        anchors.rightMargin: Theme.spacing
        anchors.verticalCenter: back.verticalCenter
        width: Theme.touchTarget
        text: "›"
        onClicked: banner.PressNext(1)
    }
}
