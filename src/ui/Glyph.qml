import QtQuick
import QtQuick.Shapes

// The few line symbols the controls draw: a tick, a chevron and a cross.
// Vector strokes, so they stay sharp at any pixel ratio.
Shape {
    id: glyph

    enum Kind { Check, Chevron, Close }

    required property int kind
    property color color: Theme.text
    property real lineWidth: Theme.glyphStroke

    implicitWidth: Theme.glyph
    implicitHeight: Theme.glyph
    antialiasing: true

    ShapePath {
        strokeColor: glyph.color
        strokeWidth: glyph.lineWidth
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        PathPolyline {
            path: {
                const w = glyph.width, h = glyph.height
                switch (glyph.kind) {
                case Glyph.Check:
                    return [Qt.point(w * 0.15, h * 0.52), Qt.point(w * 0.42, h * 0.78), Qt.point(w * 0.88, h * 0.24)]
                case Glyph.Chevron:
                    return [Qt.point(w * 0.15, h * 0.35), Qt.point(w * 0.5, h * 0.7), Qt.point(w * 0.85, h * 0.35)]
                default:
                    return [Qt.point(w * 0.2, h * 0.2), Qt.point(w * 0.8, h * 0.8)]
                }
            }
        }
    }
    ShapePath {
        strokeColor: glyph.kind === Glyph.Close ? glyph.color : "transparent"
        strokeWidth: glyph.lineWidth
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        PathPolyline {
            path: [Qt.point(glyph.width * 0.8, glyph.height * 0.2), Qt.point(glyph.width * 0.2, glyph.height * 0.8)]
        }
    }
}
