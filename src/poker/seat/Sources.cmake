# The seats: the base that both tables' seats share, and the poker seat view
# with its away switch and the seat layouts of the table.
list(APPEND POKER_SOURCES seat/BasePlayer.cpp seat/BasePlayer.h
  seat/PlayerCtrl.cpp seat/PlayerCtrlSeat.cpp seat/PlayerCtrlHand.cpp seat/PlayerCtrl.h
  seat/LnAway.cpp seat/LnAway.h)
list(APPEND POKER_QML seat/PlayerCtrlPanel.qml seat/SeatLayout.qml seat/SeatWinFx.qml seat/SeatPlate.qml seat/AvatarBezel.qml)
