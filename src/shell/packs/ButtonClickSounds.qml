import QtQuick
import Cardroom.Shell

// The click of every button on the window when the screen that holds this
// starts: a button named "Name_N" clicks with sound N, any other with 0.
ButtonAudioClip {
    clickClip: ["Clicks/click0.wav", "Clicks/click1.wav", "Clicks/click2.wav", "Clicks/click3.wav"]

    AudioSource {
        objectName: "ClickSound"
    }
}
