// Shows one entry of the notice or event board.
#pragma once

#include "shell/windows/DialogBase.h"

#include <QPointer>

namespace cardroom {

class NoticeViewDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* titleText MEMBER titleText)
    Q_PROPERTY(QQuickItem* contText MEMBER contText)
    Q_PROPERTY(QQuickItem* repText MEMBER repText)
    Q_PROPERTY(cardroom::DialogBase* noticeList MEMBER noticeList)
    Q_PROPERTY(QQuickItem* scorllBar MEMBER scorllBar)
public:
    using DialogBase::DialogBase;

    QPointer<QQuickItem> titleText, contText, repText;  // repText may be absent
    QPointer<DialogBase> noticeList;                    // the list to return to; may be absent
    QPointer<QQuickItem> scorllBar;                     // the Flickable of the text

    // The entry read last, shared by every view of the screen.
    static inline QString titleStr, contStr, repStr;

    void WindowOpen() override;
    Q_INVOKABLE void PressGoPrev();
};

}  // namespace cardroom
