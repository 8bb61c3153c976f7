# The login windows, the global login handler, sign-up, and the lobby's
# notice ticker and top message.
list(APPEND LOBBY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LoginRules.cpp ${CMAKE_CURRENT_LIST_DIR}/LoginRules.h
  ${CMAKE_CURRENT_LIST_DIR}/LobbyGlobalWindow.cpp ${CMAKE_CURRENT_LIST_DIR}/LobbyGlobalWindow.h
  ${CMAKE_CURRENT_LIST_DIR}/LobbyLogin.cpp ${CMAKE_CURRENT_LIST_DIR}/LobbyLogin.h
  ${CMAKE_CURRENT_LIST_DIR}/LobbyLoginPublic.cpp ${CMAKE_CURRENT_LIST_DIR}/LobbyLoginPublic.h
  ${CMAKE_CURRENT_LIST_DIR}/ServiceInfo.cpp ${CMAKE_CURRENT_LIST_DIR}/ServiceInfo.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowRegisterUser.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowRegisterUser.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowTopGongji.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowTopGongji.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowTopMsg.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowTopMsg.h
)
# QML files go by their path from src/lobby: the module lists them relative to itself.
list(APPEND LOBBY_QML
  login/LobbyLoginPanel.qml login/Backdrop.qml
  login/LobbyLoginPublicPanel.qml
  login/ServiceInfoPanel.qml
  login/WindowRegisterUserPanel.qml
  login/WindowTopGongjiBar.qml
  login/WindowTopMsgPanel.qml
  login/StartLogin.qml
)
