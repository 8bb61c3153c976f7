list(APPEND POKER_TESTS menu/MenuCaptionTest.cpp menu/MainMenuTest.cpp menu/TableSceneTest.cpp)
