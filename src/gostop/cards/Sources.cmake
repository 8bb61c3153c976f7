# The card objects and the deck.
list(APPEND GOSTOP_SOURCES cards/KCardCtrl.cpp cards/KCardCtrl.h cards/KDecCtrl.cpp cards/KDecCtrl.h)
list(APPEND GOSTOP_QML cards/KCardCtrlCard.qml)
