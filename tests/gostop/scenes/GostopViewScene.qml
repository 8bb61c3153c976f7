import QtQuick
import Cardroom.Shell
import Cardroom.Gostop

// The Go-Stop table's feedback and decision layers over a bare felt, as the
// table screen stacks them.
Rectangle {
    objectName: "Table"
    color: "#1f6b47"

    SpriteArray { packName: "Cards"; folder: "Cards" }
    KSoundMgrPanel {}
    KMissionPanel {}
    KEventBoxPanel {}
    ZoomEatPanelView {}
    KFirstSelectPanel {}
    KMatgoScorePanel {}
    KMessageBoxPanel {}
}
