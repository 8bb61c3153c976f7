# The dealer and the table screen's start-up.
list(APPEND POKER_SOURCES
  dealer/DealerRoles.h
  dealer/DealerCtrl.cpp dealer/DealerCtrl.h dealer/DealerHand.cpp dealer/DealerTourna.cpp
  dealer/GameCtrl.cpp dealer/GameCtrl.h)
list(APPEND POKER_QML dealer/GameCtrlPanel.qml)
