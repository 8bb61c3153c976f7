list(APPEND POKER_TESTS bonus/EventBossShotTest.cpp)
