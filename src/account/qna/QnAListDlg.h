// Lists the user's questions a page at a time with their answer state, and
// reloads the page every 10 seconds while open. Writing a question goes
// through the site's permission check.
#pragma once

#include "account/notices/BoardRows.h"
#include "account/qna/QnAViewDlg.h"
#include "account/qna/QnAWriteDlg.h"
#include "shell/windows/DialogBase.h"

namespace cardroom {

class QnAListDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* qnaPref MEMBER qnaPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(QQuickItem* pageText MEMBER pageText)
    Q_PROPERTY(cardroom::QnAViewDlg* qnaView MEMBER qnaView)
    Q_PROPERTY(cardroom::QnAWriteDlg* qnaWrite MEMBER qnaWrite)
public:
    using DialogBase::DialogBase;
    static constexpr int kRows = 10;
    static constexpr int kLastPage = 10;
    static constexpr double kReloadSeconds = 10;

    QPointer<QQmlComponent> qnaPref;
    QPointer<QQuickItem> root, pageText;
    QPointer<QnAViewDlg> qnaView;
    QPointer<QnAWriteDlg> qnaWrite;
    RowPool objList;
    int page = 0;
    bool open = false;
    double tm = 0;
    bool press = false;  // a write-permission check is under way

    void WindowOpen() override;
    void WindowClose() override;
    Q_INVOKABLE void PressPrev();
    Q_INVOKABLE void PressNext();
    Q_INVOKABLE void PressLobby() { WindowClose(); }
    Q_INVOKABLE void PressQnAWrite();
    void PressQnAView(QQuickItem* row);
    void SetData(int off, const QString& idx, const QString& title, const QString& rep, const QString& date);

protected:
    void Awake() override;
    void Update(double dt) override;

private:
    Routine ReadPage();
    Routine ReadQnAView(QString idx);
    Routine CheckWriteButton();
};

}  // namespace cardroom
