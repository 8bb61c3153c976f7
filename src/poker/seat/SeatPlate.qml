import QtQuick

// A seat's drawn plate, the same on both tables: `picture` is the name plate
// ("SeatPlate/0_plate.png": name above the gold rule, money below) or the
// seat's box ("SeatPlate/2_panel.png"). Nine-sliced: the rounded corners keep
// their shape at any size from about 30 × 30 up.
BorderImage {
    required property url picture
    source: picture
    border.left: 12
    border.right: 12
    border.top: 12
    border.bottom: 12
    horizontalTileMode: BorderImage.Stretch
    verticalTileMode: BorderImage.Stretch
    smooth: true
}
