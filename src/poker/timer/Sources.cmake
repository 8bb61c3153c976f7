# The turn timer of a seat and of the Go-Stop decision boxes.
list(APPEND POKER_SOURCES timer/BaTimer.cpp timer/BaTimer.h)
list(APPEND POKER_QML timer/BaTimerPanel.qml)
