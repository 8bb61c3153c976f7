# The two seats of the table.
list(APPEND GOSTOP_SOURCES seat/KPlayerCtrl.cpp seat/KPlayerCtrl.h)
list(APPEND GOSTOP_QML seat/KPlayerCtrlPanel.qml)
