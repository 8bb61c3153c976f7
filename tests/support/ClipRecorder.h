// A clip player for tests: sounds are recorded, not played (the test machine
// has no audio device), by file name and volume in the order asked for.
#pragma once

#include "shell/packs/ClipPlayer.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace cardroom::test {

class ClipRecorder : public ClipPlayer {
public:
    void Play(const QUrl& clip, float volume) override {
        played.append(clip.fileName());
        volumes.append(volume);
    }
    QStringList played;
    QList<float> volumes;
};

}  // namespace cardroom::test
