// A picture animation on a routine: each frame shown `onePerSec` seconds,
// the frames being the pictures of `resourcePackName` when set, else `sprs`.
// A looping animation ends after 1000 passes.
#pragma once

#include "engine/Component.h"

#include <QUrl>

namespace cardroom {

class FrameImageAni : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList sprs READ SprEntries WRITE SetSprs)
    Q_PROPERTY(QString resourcePackName MEMBER resourcePackName)
    Q_PROPERTY(bool autoStart MEMBER autoStart)
    Q_PROPERTY(bool loop MEMBER loop)
    Q_PROPERTY(double onePerSec MEMBER onePerSec)
public:
    static constexpr int kMaxPasses = 1000;
    using Component::Component;
    QList<QUrl> sprs;
    QString resourcePackName;
    bool autoStart = false;
    bool loop = false;
    double onePerSec = 0.1;

    QStringList SprEntries() const;
    void SetSprs(const QStringList& e);

    void Start() override;
    void OnShown() override;
    void OnHidden() override { shown_ = false; }
    Q_INVOKABLE void Run();
    Q_INVOKABLE void Stop() { StopAllRoutines(); }
    QUrl GetFrameSprite(int f) const;
    int GetTotalFrame() const;

private:
    Routine Loop();
    bool shown_ = false;
};

}  // namespace cardroom
