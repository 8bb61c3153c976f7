list(APPEND GOSTOP_VIEW_TESTS dialogs/KMessageBoxTest.cpp dialogs/KFirstSelectTest.cpp dialogs/DialogShotsTest.cpp
     dialogs/DialogsWithEngineTest.cpp)
