# The operators' removal tools.
list(APPEND POKER_SOURCES
  manager/OperatorCommand.cpp manager/OperatorCommand.h manager/ManagerMain.cpp manager/ManagerMain.h
  manager/ForceOutUserDlg.cpp manager/ForceOutUserDlg.h manager/LobbyOutUserDlg.cpp manager/LobbyOutUserDlg.h
  manager/OutUserDlg.cpp manager/OutUserDlg.h)
list(APPEND POKER_QML manager/ManagerMainPanel.qml manager/ForceOutUserDlgPanel.qml manager/LobbyOutUserDlgPanel.qml
  manager/OutUserDlgPanel.qml)
