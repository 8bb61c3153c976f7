#include "platform/Sound.h"

#include "platform/Log.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <algorithm>
#include <cmath>

namespace cardroom {

Sound& Sound::Instance() {
    static QPointer<Sound> sound;
    if (!sound) sound = new Sound({}, QCoreApplication::instance());
    return *sound;
}

Sound::Sound(std::function<bool()> hasOutput, QObject* parent) : QObject(parent), hasOutput_(std::move(hasOutput)) {
    if (!hasOutput_) hasOutput_ = [] { return !QMediaDevices::audioOutputs().isEmpty(); };
}

Sound::~Sound() = default;  // the effects are children

QUrl Sound::ClipUrl(const QString& clipPath) {
    if (clipPath.startsWith(QLatin1String(":/"))) return QUrl(QStringLiteral("qrc") + clipPath);
    const QUrl url(clipPath);
    if (url.isValid() && url.scheme().size() > 1) return url;  // one letter would be a drive
    return QUrl::fromLocalFile(QFileInfo(clipPath).absoluteFilePath());
}

float Sound::ClampVolume(float volume) {
    if (!std::isfinite(volume)) return 0;
    return std::clamp(volume, 0.0f, 1.0f);
}

bool Sound::PlayOneShot(const QString& clipPath, float volume) {
    if (!enabled_ || clipPath.isEmpty() || !hasOutput_()) return false;
    const QUrl url = ClipUrl(clipPath);
    // Reuse an effect that already holds the clip and is idle, so that a
    // repeated clip is not decoded again; otherwise take the next in turn.
    // isPlaying() is only trusted here, where an output exists.
    int slot = -1;
    for (int i = 0; i < kPoolSize; ++i) {
        if (pool_[i] && pool_[i]->source() == url && !pool_[i]->isPlaying()) {
            slot = i;
            break;
        }
    }
    if (slot < 0) {
        slot = next_;
        next_ = (next_ + 1) % kPoolSize;
    }
    QSoundEffect*& effect = pool_[slot];
    if (!effect) effect = new QSoundEffect(this);
    effect->stop();
    if (effect->source() != url) effect->setSource(url);
    effect->setVolume(ClampVolume(volume));
    effect->play();
    return true;
}

}  // namespace cardroom
