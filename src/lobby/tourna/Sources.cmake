# The tournament lobby, its side panel and the Sit&Go lobby.
list(APPEND LOBBY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/TournaRecords.cpp ${CMAKE_CURRENT_LIST_DIR}/TournaRecords.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowTournaRight.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowTournaRight.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowTournament.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowTournament.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowSitAndGo.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowSitAndGo.h)
list(APPEND LOBBY_QML
  tourna/TournamentLobby.qml
  tourna/TournaRow.qml
  tourna/TournaSidePanel.qml
  tourna/SitAndGoLobby.qml
  tourna/SitAndGoRow.qml)
