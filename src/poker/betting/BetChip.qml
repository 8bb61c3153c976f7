import QtQuick

// One chip of the bet bar's pile, seen from the side; the menu gives its picture.
Image {
    width: 56
    height: 9
    smooth: true
}
