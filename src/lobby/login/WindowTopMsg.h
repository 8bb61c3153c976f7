// The top message: a short text shown for three seconds with a sound
// (tournament start notices, the maintenance notice). The panel is the first
// child; a new message replaces the shown one and restarts the count.
#pragma once

#include "engine/Component.h"

#include <QUrl>

namespace cardroom {

class WindowTopMsg : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* text MEMBER text)
    Q_PROPERTY(QString audioClip READ AudioClipEntry WRITE SetAudioClip)
public:
    static constexpr double kShowSeconds = 3;

    explicit WindowTopMsg(QQuickItem* parent = nullptr);
    ~WindowTopMsg() override;
    // The last top message made.
    static QPointer<WindowTopMsg> Instance;

    QPointer<QQuickItem> text;
    QUrl audioClip;
    double timer = 0;
    bool on = false;

    QString AudioClipEntry() const { return audioClip.toString(); }
    void SetAudioClip(const QString& entry);

    void Awake() override;
    void Update(double dt) override;
    void WindowOpen(const QString& str);

private:
    QQuickItem* Panel() const;
};

}  // namespace cardroom
