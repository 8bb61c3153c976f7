# Add chips, chat and the seat's win/loss number.
list(APPEND POKER_SOURCES
  side/AddChipsRules.cpp side/AddChipsRules.h side/AddChips.cpp side/AddChips.h
  side/ChatCtrl.cpp side/ChatCtrl.h side/ChatBox.cpp side/ChatBox.h
  side/EarnMoneyOutput.cpp side/EarnMoneyOutput.h side/SubwinOffUI.cpp side/SubwinOffUI.h)
list(APPEND POKER_QML side/AddChipsPanel.qml side/ChatCtrlPanel.qml side/ChatBoxPanel.qml side/EarnMoneyOutputPanel.qml)
