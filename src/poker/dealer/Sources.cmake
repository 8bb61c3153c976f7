# The dealer and the table screen's start-up.
list(APPEND POKER_SOURCES
  dealer/DealerLinks.h
  dealer/DealerCtrl.cpp dealer/DealerCtrl.h dealer/DealerHand.cpp dealer/DealerTourna.cpp
  dealer/FeltGeometry.cpp dealer/FeltGeometry.h dealer/GameCtrl.cpp dealer/GameCtrl.h dealer/TableLinks.cpp dealer/TableLinks.h)
list(APPEND POKER_QML dealer/GameCtrlPanel.qml)
