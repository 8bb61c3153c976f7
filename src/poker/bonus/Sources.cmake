# The table's boss-shot bonus event.
list(APPEND POKER_SOURCES bonus/EventBossShot.cpp bonus/EventBossShot.h)
list(APPEND POKER_QML bonus/EventBossShotView.qml)
