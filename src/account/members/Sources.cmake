list(APPEND ACCOUNT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/MyChildrenDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/MyChildrenDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/SelfCareDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/SelfCareDlg.h)
list(APPEND ACCOUNT_QML members/MyChildrenDlgPanel.qml members/SelfCareDlgPanel.qml)
