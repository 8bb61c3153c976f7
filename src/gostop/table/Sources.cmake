# The table: the packet dispatcher, the layout and send path, the engine's
# place in the scene and the screen itself.
list(APPEND GOSTOP_SOURCES
  table/SceneCurrent.h
  table/TableViews.h
  table/KTableCtrl.cpp table/KTableCtrl.h
  table/KTablePostions.cpp table/KTablePostions.h
  table/KMatgoHost.cpp table/KMatgoHost.h
  table/KMatgoBoardView.cpp table/KMatgoBoardView.h
  table/TableKind.cpp table/TableKind.h)
list(APPEND GOSTOP_QML table/KTableCtrlPanel.qml table/KMatgoBoardViewPanel.qml)
