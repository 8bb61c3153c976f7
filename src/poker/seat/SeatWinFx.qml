import QtQuick
import Cardroom.Engine

// The burst over a winning seat's chips: the twelve frames of "WinFx" played
// once on a picture lying on the felt. The seat removes it when it has played.
Node3D {
    id: burst

    // The folder of the frames, as a URL ("file:///.../WinFx").
    property string folder: ""
    property real progress: 0
    readonly property int frame: Math.min(11, Math.floor(progress))

    shape: Node3D.Picture
    size: Qt.size(1.6, 1.6)
    eulerAngles: Qt.vector3d(90, 0, 0)
    layer: 2
    front: folder.length > 0 ? folder + "/" + (frame < 10 ? "0" : "") + frame + ".png" : ""

    NumberAnimation {
        target: burst
        property: "progress"
        from: 0
        to: 12
        duration: 1200
        running: true
    }
}
