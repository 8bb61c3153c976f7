# The game log: the recorder and viewer, its card areas, and the list.
list(APPEND GOSTOP_SOURCES
     log/KMatgoDebug.cpp log/KMatgoDebug.h
     log/KMatgoTransformCards.cpp log/KMatgoTransformCards.h
     log/KMatgoDebugList.cpp log/KMatgoDebugList.h)
list(APPEND GOSTOP_QML log/KMatgoDebugPanel.qml log/KMatgoDebugListPanel.qml)
