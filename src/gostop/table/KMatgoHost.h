// The local rules engine's place in the direct game's table screen: it turns
// the engine's packets into texts, delivers the loopback queue once a frame to
// every packet receiver of the scene, and offers the start button.
#pragma once

#include "engine/Component.h"
#include "gostop/table/SceneCurrent.h"
#ifndef Q_MOC_RUN
#include "gostop/engine/KMatgoServer.h"
#endif

namespace cardroom {

class KMatgoHost : public cardroom::Component, public SceneCurrent<KMatgoHost> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool startShown READ StartShown NOTIFY startShownChanged)
    Q_PROPERTY(bool direct READ Direct NOTIFY directChanged)
public:
    using Component::Component;

#ifndef Q_MOC_RUN
    Matgo::KMatgoServer engine;
#endif

    void Awake() override;
    void Update(double dt) override;
    // Delivers one frame of the queue; the frame loop does it too.
    void DeliverFrame();
    Q_INVOKABLE void PressGameStart();
    bool StartShown() const {
        return startShown_;
    }
    // The direct game: the engine plays the server's part.
    bool Direct() const {
        return engine.IsDirectGame();
    }

signals:
    void startShownChanged();
    void directChanged();

private:
    void RefreshStart();
    bool startShown_ = false;
};

}  // namespace cardroom
