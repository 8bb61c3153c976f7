// The application's one alert and confirm box. Its first child is the
// panel: the box is open while the panel is shown. A caller opens the box
// and then assigns the one-shot callbacks: `callFunc` runs on OK (and on
// close of a plain alert), `confirmCloseFunc` when a confirm box is closed
// without OK. A box that opens after an unanswered confirm box drops that
// question's callbacks, so OK on a later notice never confirms it. A
// callback that opens the next box leaves that box shown. While open the box
// has the keys: Enter answers an alert (never a question), Escape closes.
#pragma once

#include "engine/Component.h"

#include <QQmlListProperty>
#include <QUrl>
#include <functional>

namespace cardroom {

class GAlertBox : public cardroom::Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* contText MEMBER contText)
    Q_PROPERTY(QQmlListProperty<QQuickItem> buttons READ Buttons)
    Q_PROPERTY(QStringList windowClip READ WindowClipEntries WRITE SetWindowClip)
    Q_PROPERTY(QQuickItem* debugText MEMBER debugText)
    Q_PROPERTY(bool confirm READ IsConfirm NOTIFY stateChanged)
    Q_PROPERTY(bool opened READ IsOpened NOTIFY stateChanged)
public:
    using CallFunc = std::function<void()>;

    explicit GAlertBox(QQuickItem* parent = nullptr);
    ~GAlertBox() override;
    // The first live box; a later one takes over once it is gone.
    static GAlertBox* Instance();

    QPointer<QQuickItem> contText;
    QList<QQuickItem*> buttons;  // 0: the alert's button; 1: confirm OK (labelled); more: the other confirm buttons
    QList<QUrl> windowClip;      // 0: played on opening; 1: on closing
    QPointer<QQuickItem> debugText;
    CallFunc callFunc;
    CallFunc confirmCloseFunc;
    bool confirm = false;

    QQmlListProperty<QQuickItem> Buttons() { return {this, &buttons}; }
    QStringList WindowClipEntries() const;
    void SetWindowClip(const QStringList& entries);
    bool IsConfirm() const { return confirm; }

    void Awake() override;
    void WindowAlertOpen(const QString& str);
    void WindowConfirmOpen(const QString& str, const QString& oktext);
    void SetOkButtonText(const QString& t, int idx);
    Q_INVOKABLE void PressOK();
    Q_INVOKABLE void PressClose();
    Q_INVOKABLE void WindowClose();
    bool IsOpened() const;
    void Log(const QString& t);

signals:
    void stateChanged();

private:
    QQuickItem* Panel() const;
    void Open(const QString& str);
    void SetPanelShown(bool on);
    void PlayClip(int index);
    bool unanswered_ = false;
    QPointer<QQuickItem> focusBefore_;  // had the keys before the box opened
    int opens_ =
        0;  // a callback that opens the next box keeps it shown  // a confirm box whose OK or close has not run
    static QPointer<GAlertBox>& Stored();
};

// The box as the screens use it; nothing happens when there is no box.
// The alert with `text`; `onOk` runs on OK when set.
void Alert(const QString& text, GAlertBox::CallFunc onOk = {});
// The question `text` with the OK caption `okText`, and what OK runs.
void Confirm(const QString& text, const QString& okText, GAlertBox::CallFunc onOk);

}  // namespace cardroom
