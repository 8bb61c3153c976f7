list(APPEND LOBBY_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/TournaRecordsTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TournaFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/TournaFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowTournamentTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowSitAndGoTest.cpp)
list(APPEND LOBBY_TESTS ${CMAKE_CURRENT_LIST_DIR}/TournaE2ETest.cpp)
