// The lobby's popup picture: the image named by "popup/popup.txt", shown at
// most once a run; its toggle silences it for 24 hours.
#pragma once

#include "engine/Component.h"

#include <QDateTime>

namespace cardroom {

class WindowPopupImg : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* backImg MEMBER backImg)
    Q_PROPERTY(QQuickItem* notOpen MEMBER notOpen)
public:
    static constexpr qint64 kSilenceSeconds = 24 * 60 * 60;
    using Component::Component;

    QPointer<QQuickItem> backImg;
    QPointer<QQuickItem> notOpen;  // a toggle: its `checked`
    static inline bool opened = false;

    // Whether a silence stored at `stored` still holds at `now`; an
    // unreadable time holds nothing.
    static bool Silenced(const QString& stored, const QDateTime& now);

    void Start() override { Open(); }
    Q_INVOKABLE void Open();
    Q_INVOKABLE void PressClose();

private:
    Routine Load();
};

}  // namespace cardroom
