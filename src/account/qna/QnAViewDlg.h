// Shows one of the user's questions with its answer.
#pragma once

#include "shell/windows/DialogBase.h"

#include <QPointer>

namespace cardroom {

class QnAViewDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* titleText MEMBER titleText)
    Q_PROPERTY(QQuickItem* contText MEMBER contText)
    Q_PROPERTY(QQuickItem* repText MEMBER repText)
public:
    using DialogBase::DialogBase;

    QPointer<QQuickItem> titleText, contText, repText;  // repText may be absent
    // The question read last, shared by every view.
    static inline QString titleStr, contStr, repStr;

    void WindowOpen() override;
    // Back to the question list of the screen.
    Q_INVOKABLE void PressGoPrev();
};

}  // namespace cardroom
