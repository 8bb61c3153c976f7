list(APPEND ACCOUNT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MyMessageDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/MyMessageDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/MyMessageWrite.cpp ${CMAKE_CURRENT_LIST_DIR}/MyMessageWrite.h)
list(APPEND ACCOUNT_QML messages/MyMessageDlgPanel.qml)
