import QtQuick
import Cardroom.Ui

// The drag bar of the bet amount: dragging up raises the bet a step at a
// time, dragging down lowers it. The chip pile grows in `chips` as the
// amount does; the arrows of "Arrow" light up one after the other while
// the menu is open.
Rectangle {
    id: bar

    // The menu drags what lies on this layer.
    property int uiLayer: 6
    property alias chips: pile

    implicitWidth: 64
    radius: Theme.radius
    color: Theme.track
    border.color: Theme.panelBorder
    border.width: Theme.borderWidth

    // The scale: dim at the foot, gold at the top where it is all-in.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 3
        radius: Theme.radiusSmall
        opacity: 0.35
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.accent }
            GradientStop { position: 0.3; color: Theme.accentMuted }
            GradientStop { position: 1; color: Theme.track }
        }
    }

    Column {
        objectName: "Arrow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.spacing
        spacing: -6
        Repeater {
            model: 3
            Glyph {
                kind: Glyph.Chevron
                width: 24
                height: 18
                rotation: 180
                color: Theme.accentHover
                lineWidth: 3
            }
        }
    }

    Item {
        id: pile
        anchors.fill: parent
        anchors.bottomMargin: Theme.spacing
    }
}
