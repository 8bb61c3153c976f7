// Hide their object (the parent item) on chosen platforms when they start.
// Platforms are named as in the build profile: desktop, android, ios, browser.
#pragma once

#include "engine/Component.h"

namespace cardroom {

// Hidden when the client runs on `platform`.
class PlatformVisible : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString platform MEMBER platform)
public:
    using Component::Component;
    QString platform;
    void Start() override;
};

// Hidden on any of `offPlatform`, and for a phone user when `mobileOff`.
class ObjectOffPlatform : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList offPlatform MEMBER offPlatform)
    Q_PROPERTY(bool mobileOff MEMBER mobileOff)
public:
    using Component::Component;
    QStringList offPlatform;
    bool mobileOff = false;
    void Start() override;
};

}  // namespace cardroom
