# The tournament and Sit&Go overlay.
list(APPEND POKER_SOURCES
  overlay/RankingText.cpp overlay/RankingText.h overlay/LnBlindUp.cpp overlay/LnBlindUp.h
  overlay/HmTourBreakTime.cpp overlay/HmTourBreakTime.h overlay/HmTourRealTimeRanking.cpp
  overlay/HmTourRealTimeRanking.h overlay/HmTourReBuyin.cpp overlay/HmTourReBuyin.h)
list(APPEND POKER_QML overlay/LnBlindUpPanel.qml overlay/OverlayNotice.qml overlay/RankingRow.qml)
