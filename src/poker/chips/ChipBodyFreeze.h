// Freezes the chip it is declared in `tm` seconds after StepFreeze: the
// chip's body turns kinematic and keeps where it settled.
#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace cardroom {

class ChipBodyFreeze : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double tm MEMBER tm)
public:
    explicit ChipBodyFreeze(QObject* parent = nullptr);
    ~ChipBodyFreeze() override;
    double tm = 2;
    Q_INVOKABLE void StepFreeze();

private:
    Routine Freeze();
};

}  // namespace cardroom
