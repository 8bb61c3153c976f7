# The in-room menu strip that both tables use.
list(APPEND POKER_SOURCES menu/MainMenu.cpp menu/MainMenu.h menu/MenuCaption.cpp menu/MenuCaption.h menu/MenuRoles.h)
list(APPEND POKER_QML menu/MainMenuPanel.qml)
