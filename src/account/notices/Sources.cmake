list(APPEND ACCOUNT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BoardRows.cpp ${CMAKE_CURRENT_LIST_DIR}/BoardRows.h
  ${CMAKE_CURRENT_LIST_DIR}/NoticeListDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/NoticeListDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/NoticeViewDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/NoticeViewDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/OperatorText.cpp ${CMAKE_CURRENT_LIST_DIR}/OperatorText.h)
list(APPEND ACCOUNT_QML notices/NoticeListDlgPanel.qml)
