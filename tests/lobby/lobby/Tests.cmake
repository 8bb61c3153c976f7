list(APPEND LOBBY_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/../LobbyFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/../LobbyFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/LobbyMainTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyWebTest.cpp
)
