list(APPEND POKER_TESTS seat/SeatTable.cpp seat/SeatTable.h seat/SeatViewTest.cpp seat/SeatHandTest.cpp
  seat/SeatSceneTest.cpp)
