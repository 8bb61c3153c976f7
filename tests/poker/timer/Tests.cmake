list(APPEND POKER_TESTS timer/BaTimerTest.cpp)
