list(APPEND POKER_TESTS SideScene.h side/AddChipsTest.cpp side/ChatTest.cpp)
