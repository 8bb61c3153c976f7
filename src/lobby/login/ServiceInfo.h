// The terms consent panel of the public edition: two consents and an
// agree-to-all toggle. The panel is the first child. Once accepted for an
// application version it is not asked again for that version.
#pragma once

#include "engine/Component.h"

#include <QQmlListProperty>
#include <functional>

namespace cardroom {

class ServiceInfo : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* totalToggle MEMBER totalToggle)
    Q_PROPERTY(QQmlListProperty<QQuickItem> toggles READ Toggles)
    Q_PROPERTY(QString version MEMBER version NOTIFY versionChanged)
public:
    // 1 after the player agreed, 0 when the panel was closed or not needed.
    using InfoDoneCallBack = std::function<void(int n)>;

    explicit ServiceInfo(QQuickItem* parent = nullptr);
    ~ServiceInfo() override;

    QPointer<QQuickItem> totalToggle;
    QList<QQuickItem*> toggles;
    // The installed application's version.
    QString version;
    InfoDoneCallBack infoDoneCallBack;

    QQmlListProperty<QQuickItem> Toggles() { return {this, &toggles}; }

    void Awake() override;
    bool IsOpen() const;
    // The terms of the installed version were accepted, now or before.
    bool Accepted() const;
    Q_INVOKABLE void WindowOpen();
    Q_INVOKABLE void WindowClose();
    Q_INVOKABLE void PressTotal();
    Q_INVOKABLE void PressOK();
    Q_INVOKABLE void PressPersonalInfo();
    Q_INVOKABLE bool CheckOk() const;

signals:
    void versionChanged();

private:
    void ShowPanel(bool on);
    void Finish(int n);
};

}  // namespace cardroom
