list(APPEND POKER_TESTS betting/BetLimitsTest.cpp betting/BettingPanelTest.cpp)
