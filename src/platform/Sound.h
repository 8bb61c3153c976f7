// One-shot sound clips with a volume, played from a small pool of effects.
// Without an audio output nothing is made or played, and nothing is logged:
// a clip then simply does not sound.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>

class QSoundEffect;

namespace cardroom {

class Sound : public QObject {
    Q_OBJECT
public:
    static constexpr int kPoolSize = 8;

    static Sound& Instance();

    // `hasOutput` answers whether an audio output exists; by default the
    // system's device list.
    explicit Sound(std::function<bool()> hasOutput = {}, QObject* parent = nullptr);
    ~Sound() override;

    // Starts `clipPath` (a file, ":/..." resource or URL) at `volume` in
    // [0, 1]; false when nothing was started (sound off, no output, no clip).
    bool PlayOneShot(const QString& clipPath, float volume = 1.0f);

    void SetEnabled(bool on) { enabled_ = on; }
    bool Enabled() const { return enabled_; }

    static QUrl ClipUrl(const QString& clipPath);
    static float ClampVolume(float volume);

private:
    std::function<bool()> hasOutput_;
    std::array<QSoundEffect*, kPoolSize> pool_{};
    int next_ = 0;
    bool enabled_ = true;
};

}  // namespace cardroom
