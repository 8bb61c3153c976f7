// Fills its pack with object templates (effects the table instantiates).
#pragma once

#include "shell/packs/PackFiller.h"

#include <QQmlListProperty>

namespace cardroom {

class ObjectArray : public cardroom::PackFiller {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QQmlComponent> objects READ Objects)
public:
    using PackFiller::PackFiller;
    QList<QQmlComponent*> objects;
    QQmlListProperty<QQmlComponent> Objects() { return {this, &objects}; }
    void Fill() override;
};

}  // namespace cardroom
