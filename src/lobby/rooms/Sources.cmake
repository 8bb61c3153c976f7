list(APPEND LOBBY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/RoomRecord.cpp ${CMAKE_CURRENT_LIST_DIR}/RoomRecord.h
  ${CMAKE_CURRENT_LIST_DIR}/RoomBoard.cpp ${CMAKE_CURRENT_LIST_DIR}/RoomBoard.h
  ${CMAKE_CURRENT_LIST_DIR}/RoomListWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/RoomListWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowHoldem.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowHoldem.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowMatgo.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowMatgo.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowBuyin.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowBuyin.h
)
list(APPEND LOBBY_QML
  rooms/RoomColumns.qml rooms/RoomRowButton.qml rooms/SeatMarks.qml rooms/HeadLabel.qml
  rooms/HoldemRow.qml rooms/GPointRow.qml rooms/MatgoRow.qml rooms/MatgoSeat.qml rooms/MatgoColumns.qml
  rooms/RoomListFrame.qml rooms/WindowHoldemPanel.qml rooms/WindowMatgoPanel.qml rooms/WindowBuyinPanel.qml
)
