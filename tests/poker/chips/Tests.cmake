list(APPEND POKER_TESTS chips/ChipsTest.cpp)
