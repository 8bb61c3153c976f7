import QtQuick

// The gold bezel round a seat's avatar, the same on both tables; sized to the
// avatar's ring, drawn under the turn ring so that the running time shows on it.
Image {
    required property url picture
    source: picture
    sourceSize.width: 160
    sourceSize.height: 160
    smooth: true
    mipmap: true
}
