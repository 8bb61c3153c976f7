import QtQuick

// A Go-Stop card picture at its 5:8 proportions; the source is set by the
// component that shows it.
Image {
    property real cardWidth: 80

    width: cardWidth
    height: Math.round(cardWidth * 1.6)
    fillMode: Image.PreserveAspectFit
    smooth: true
    mipmap: true
}
