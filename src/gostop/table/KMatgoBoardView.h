// The developer board view of the local rules engine: what the engine holds,
// beside what the table shows. One picture per floor slot (its first card,
// the further cards of the slot on the picture's child images) and the first
// ten cards of the deck. It reads the engine of the scene's KMatgoHost and
// draws once a frame; the engine knows nothing of it.
//
// Scene: `debugFloor` has twelve picture children (slot order), each with
// three picture children; `debugDec` has ten picture children (top first).
#pragma once

#include "engine/Component.h"

#include <QPointer>

namespace cardroom {

class KMatgoBoardView : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* debugFloor MEMBER debugFloor)
    Q_PROPERTY(QQuickItem* debugDec MEMBER debugDec)
public:
    static constexpr int kDeckShown = 10;
    static constexpr int kStackShown = 3;

    using Component::Component;

    QPointer<QQuickItem> debugFloor;
    QPointer<QQuickItem> debugDec;

    void Update(double dt) override;
    // Draws the engine of the scene's host now.
    void Draw();
};

}  // namespace cardroom
