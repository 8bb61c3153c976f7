// Frame animation of a picture (the parent item) at `fps`, restarted each
// time the object is shown. With autoDestory or autoDisable it plays once
// and then destroys or hides the object.
#pragma once

#include "engine/Component.h"

#include <QUrl>

namespace cardroom {

class Animation_seq : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fps MEMBER fps)
    Q_PROPERTY(QStringList framesprs READ FrameEntries WRITE SetFrames)
    Q_PROPERTY(bool autoDestory MEMBER autoDestory)
    Q_PROPERTY(bool autoDisable MEMBER autoDisable)
public:
    using Component::Component;
    double fps = 24;
    QList<QUrl> framesprs;
    bool autoDestory = false;
    bool autoDisable = false;
    int frameIndex = 0;

    QStringList FrameEntries() const;
    void SetFrames(const QStringList& e);

    void Start() override;
    void OnShown() override { Begin(); }
    void OnHidden() override;
    void NextFrame();

private:
    void Begin();
    TimerId timer_ = 0;
    bool begun_ = false;
};

}  // namespace cardroom
