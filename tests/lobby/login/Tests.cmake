list(APPEND LOBBY_TESTS
  ${CMAKE_CURRENT_LIST_DIR}/LoginFixture.cpp ${CMAKE_CURRENT_LIST_DIR}/LoginFixture.h
  ${CMAKE_CURRENT_LIST_DIR}/LoginRulesTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyGlobalWindowTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyLoginTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LobbyLoginPublicTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowRegisterUserTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TickerTest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/StandinLoginTest.cpp
)
