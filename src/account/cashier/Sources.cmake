list(APPEND ACCOUNT_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ChargeDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/ChargeDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/OutcomeDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/OutcomeDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/PointChange.cpp ${CMAKE_CURRENT_LIST_DIR}/PointChange.h
  ${CMAKE_CURRENT_LIST_DIR}/GiftToDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/GiftToDlg.h
  ${CMAKE_CURRENT_LIST_DIR}/MyReceiptDlg.cpp ${CMAKE_CURRENT_LIST_DIR}/MyReceiptDlg.h)
list(APPEND ACCOUNT_QML
  cashier/ChargeDlgPanel.qml cashier/OutcomeDlgPanel.qml cashier/PointChangePanel.qml
  cashier/GiftToDlgPanel.qml cashier/MyReceiptDlgPanel.qml cashier/AmountField.qml cashier/FormRow.qml)
