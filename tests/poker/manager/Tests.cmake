list(APPEND POKER_TESTS manager/ManagerTest.cpp)
