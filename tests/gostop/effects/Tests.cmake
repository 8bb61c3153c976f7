list(APPEND GOSTOP_VIEW_TESTS effects/KSoundMgrTest.cpp effects/KEventBoxTest.cpp effects/KMissionTest.cpp
     effects/KMatgoScoreTest.cpp)
