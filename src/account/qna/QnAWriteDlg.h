// Sends a new question to the operator.
#pragma once

#include "shell/windows/DialogBase.h"

#include <QPointer>

namespace cardroom {

class QnAWriteDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* titleInput MEMBER titleInput)
    Q_PROPERTY(QQuickItem* contInput MEMBER contInput)
public:
    using DialogBase::DialogBase;
    static constexpr int kMaxQuestion = 1024;  // characters; this many is too long

    QPointer<QQuickItem> titleInput, contInput;
    bool press = false;  // a question is being sent: a second press sends nothing

    void WindowOpen() override;
    // Back to the question list of the screen.
    Q_INVOKABLE void PressGoPrev();
    Q_INVOKABLE void PressWrite();

private:
    Routine QnAWrite();
};

}  // namespace cardroom
