// The event banners of the Go-Stop table with their voice cues: a sweep, a
// bomb, a go, a stop, a first 뻑, and the card banners of the ribbon and bird
// sets. The table runs them as routines for 20007 PT_MATGO_EVENT_MSG.
//
// Scene: the panels "고", "스톱", "싹쓸", "따닥", "설사", "폭탄" (each with a text
// "Text1" and possibly "Text2") and the card banner "홍단" ("Text1" and the
// card pictures "1", "2", "3").
#pragma once

#include "engine/Component.h"
#include "gostop/rules/EventBox.h"
#include "gostop/table/SceneCurrent.h"

#include <QPointer>
#include <map>

namespace cardroom {

class KEventBox : public cardroom::Component, public SceneCurrent<KEventBox> {
    Q_OBJECT
    QML_ELEMENT
public:
    using DlgBox = EventBox;

    static constexpr double kBannerSeconds = 3;
    static constexpr double kCardBannerSeconds = 2;

    using Component::Component;
    ~KEventBox() override;

    void Awake() override;

    // Boxes 1..8; `t1` and `t2` are the first and second characters of the
    // event's data, `count` its count.
    Routine WindowOpen(int box, QString t1, QString t2, int count);
    // Boxes 9..15.
    Routine WindowCardOpen(int box);
    // Hides every banner: the routines that would have hidden them were stopped.
    void WindowCloseAll();
    // Whether any banner is up.
    bool IsShowing() const;

private:
    std::map<QString, QPointer<QQuickItem>> panels_;
    QQuickItem* Panel(const QString& name) const;
};

}  // namespace cardroom
