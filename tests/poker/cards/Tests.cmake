list(APPEND POKER_TESTS cards/CardTable.cpp cards/CardTable.h cards/DealTest.cpp cards/SeatCardsTest.cpp
  cards/BoardTest.cpp cards/CardTableSceneTest.cpp)
