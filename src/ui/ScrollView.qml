import QtQuick

// A clipped area whose content scrolls by wheel, by drag and by its scroll
// bars. Children go into the content; its size follows them unless set.
Flickable {
    id: view

    clip: true
    contentWidth: contentItem.childrenRect.width
    contentHeight: contentItem.childrenRect.height
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.AutoFlickIfNeeded
    pixelAligned: true

    ScrollBar.vertical: ScrollBar {}
    ScrollBar.horizontal: ScrollBar {}
}
