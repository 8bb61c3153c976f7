# The player's betting menu: its sums, its three layouts and the seat's pre-fold switch.
list(APPEND POKER_SOURCES
  betting/BetLimits.cpp betting/BetLimits.h
  betting/BettingSeat.h
  betting/BettingElement.cpp betting/BettingElement.h
  betting/LnPreFoldButton.cpp betting/LnPreFoldButton.h
  betting/BettingPanel.cpp betting/BettingPanel.h)
list(APPEND POKER_QML
  betting/BetButton.qml
  betting/BetChip.qml
  betting/BetAmountBar.qml
  betting/BettingElementBase.qml
  betting/BettingElementPoint.qml
  betting/BettingElementHigh1.qml
  betting/BettingPanelView.qml
  betting/LnPreFoldButtonView.qml)
