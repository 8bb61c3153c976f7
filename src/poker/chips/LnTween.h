// A straight-line mover of the node it is declared in (or attached to): a
// pot pile gliding to a winner.
#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QVector3D>

namespace cardroom {

class Node3D;

class LnTween : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool End READ IsEnd NOTIFY endChanged)
public:
    explicit LnTween(QObject* parent = nullptr);
    ~LnTween() override;
    // A mover for `node`, owned by it.
    static LnTween* Attach(Node3D* node);

    bool End = false;
    bool IsEnd() const { return End; }

    // Glides the node from where it stands to world `epos` in 0.5 s; with
    // `autodestroy` the node (and this mover) is destroyed at the end.
    Routine Move(QVector3D epos, bool autodestroy);
    // Starts Move as a routine of this mover.
    void StartMove(QVector3D epos, bool autodestroy);

signals:
    void endChanged();
};

}  // namespace cardroom
