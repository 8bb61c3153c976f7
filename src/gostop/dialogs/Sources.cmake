# The decision dialogs with their clock and the first pick, and the table
# cards they show.
list(APPEND GOSTOP_SOURCES
     dialogs/CardFaces.cpp dialogs/CardFaces.h
     dialogs/KMessageBox.cpp dialogs/KMessageBox.h
     dialogs/KFirstSelect.cpp dialogs/KFirstSelect.h)
list(APPEND GOSTOP_QML
     dialogs/DecisionPanel.qml
     dialogs/CardFace.qml
     dialogs/CardButton.qml
     dialogs/WaitingDot.qml
     dialogs/WaitingBox.qml
     dialogs/KMessageBoxPanel.qml
     dialogs/KFirstSelectPanel.qml)
