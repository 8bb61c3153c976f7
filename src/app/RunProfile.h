// The run profile as the start screen sees it: `RunProfile.values` holds
// every key, enumerations as their numbers, for the scene to bind.
#pragma once

#include "app/Profile.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace cardroom {

class RunProfile : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap values READ Values CONSTANT)
public:
    using QObject::QObject;

    // Set once, before the first screen loads; also hands the browser
    // build its page address and launch key.
    static void Set(const Profile& profile);
    static const Profile& Current();

    QVariantMap Values() const { return Current().Values(); }
};

}  // namespace cardroom
