list(APPEND POKER_TESTS dealer/DealerFixture.cpp dealer/DealerFixture.h dealer/DealerJoinTest.cpp
  dealer/DealerHandTest.cpp dealer/DealerTournaTest.cpp dealer/FeltGeometryTest.cpp dealer/TableViewTest.cpp dealer/SceneParityTest.cpp)
