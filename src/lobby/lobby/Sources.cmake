list(APPEND LOBBY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/LobbyPacket.h
  ${CMAKE_CURRENT_LIST_DIR}/LobbyMain.cpp ${CMAKE_CURRENT_LIST_DIR}/LobbyMain.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowSetup.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowSetup.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowBanner.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowBanner.h
  ${CMAKE_CURRENT_LIST_DIR}/WindowPopupImg.cpp ${CMAKE_CURRENT_LIST_DIR}/WindowPopupImg.h
)
list(APPEND LOBBY_QML
  lobby/TabCheck.qml lobby/PictureOption.qml lobby/OptionRow.qml
  lobby/WindowSetupPanel.qml lobby/WindowBannerPanel.qml lobby/WindowPopupImgPanel.qml
  lobby/LobbyMainPanel.qml lobby/DialogsMenu.qml lobby/MenuEntry.qml lobby/LobbyTab.qml lobby/BannerDot.qml
)
