// A two-state button (the parent item): a click flips `isOn`, redraws with
// picture or label 0 (off) or 1 (on) and reports the new state.
#pragma once

#include "engine/Component.h"

#include <QUrl>
#include <functional>

namespace cardroom {

class CheckButton : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList buttonTitle MEMBER buttonTitle)
    Q_PROPERTY(QStringList buttonSpr READ ButtonSprEntries WRITE SetButtonSpr)
    Q_PROPERTY(bool isOn READ IsOn NOTIFY isOnChanged)
public:
    using PressCallBack = std::function<void(bool)>;
    using Component::Component;

    QStringList buttonTitle;
    QList<QUrl> buttonSpr;
    bool isOn = false;
    PressCallBack pressCallBack;

    QStringList ButtonSprEntries() const;
    void SetButtonSpr(const QStringList& e);
    bool IsOn() const { return isOn; }

    void Awake() override;
    void Start() override { UpdateUI(false); }
    void UpdateUI(bool callback);
    Q_INVOKABLE void PressClick();
    void GameReset() { UpdateUI(false); }

signals:
    void isOnChanged();
};

}  // namespace cardroom
