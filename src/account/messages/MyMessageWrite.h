// Shows one of the operator's messages, sends its fixed acknowledgement,
// and marks every message of the user read when it closes.
#pragma once

#include "shell/windows/DialogBase.h"

#include <QPointer>
#include <QVariantList>
#include <functional>

namespace cardroom {

class MyMessageWrite : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* titleText MEMBER titleText)
    Q_PROPERTY(QQuickItem* contentsText MEMBER contentsText)
    Q_PROPERTY(QQuickItem* answerField MEMBER answerField)
    Q_PROPERTY(QVariantList noAnswers MEMBER noAnswers)
    Q_PROPERTY(QQuickItem* messageMark MEMBER messageMark)
public:
    using DialogBase::DialogBase;

    QPointer<QQuickItem> titleText, contentsText, answerField;
    QVariantList noAnswers;  // items hidden for a message that takes no answer (attribute "1")
    // The lobby's new-message mark; unset, the lobby's own.
    QPointer<QQuickItem> messageMark;

    // The message read last, shared by the list and the view.
    static inline QString idx, titleStr, contStr, repStr, attrib;

    void WindowOpen() override;
    // While shown: marks all read, hides the mark and closes.
    void WindowClose() override;
    // Marks all read and hides the mark; the panel closes once the site has
    // been told, then `after` runs.
    void Close(std::function<void()> after = {});
    Q_INVOKABLE void PressGoPrev();
    Q_INVOKABLE void PressWrite();

protected:
    void Awake() override;

private:
    void HideMark();
    Routine WriteData();
    Routine WriteAllData(std::function<void()> after);
};

}  // namespace cardroom
