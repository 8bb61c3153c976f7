# The feedback layer: banners, the mission, the score sheet, sounds and zoom.
list(APPEND GOSTOP_SOURCES
     effects/KSoundMgr.cpp effects/KSoundMgr.h
     effects/KEventBox.cpp effects/KEventBox.h
     effects/KMission.cpp effects/KMission.h
     effects/KMatgoScore.cpp effects/KMatgoScore.h
     effects/ZoomEatPanel.cpp effects/ZoomEatPanel.h)
list(APPEND GOSTOP_QML
     effects/KSoundMgrPanel.qml
     effects/EventBanner.qml
     effects/KEventBoxPanel.qml
     effects/MissionCard.qml
     effects/KMissionPanel.qml
     effects/SheetLine.qml
     effects/KMatgoScorePanel.qml
     effects/EatGroupRow.qml
     effects/EatRows.qml
     effects/ZoomEatPanelView.qml)
