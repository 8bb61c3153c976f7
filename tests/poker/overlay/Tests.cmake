list(APPEND POKER_TESTS overlay/OverlayTest.cpp)
