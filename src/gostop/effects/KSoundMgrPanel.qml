import QtQuick
import Cardroom.Shell
import Cardroom.Gostop

// The table's three overlapping sound sources, filled from the voice and
// effect packs.
KSoundMgr {
    id: sound
    objectName: "SoundMgr"

    SourdArray { packName: "Sounds"; folder: "Sounds" }
    SourdArray { packName: "Sounds2"; folder: "Sounds2" }
    AudioSource { objectName: "0" }
    AudioSource { objectName: "1" }
    AudioSource { objectName: "2" }
}
