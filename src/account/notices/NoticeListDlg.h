// Lists the titles of the notice board, or of the event board when
// `eventPage` is set; a row opens its entry in `noticeView`.
#pragma once

#include "account/notices/BoardRows.h"
#include "account/notices/NoticeViewDlg.h"
#include "shell/windows/DialogBase.h"

namespace cardroom {

class NoticeListDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* qnaPref MEMBER qnaPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(cardroom::NoticeViewDlg* noticeView MEMBER noticeView)
    Q_PROPERTY(bool eventPage MEMBER eventPage NOTIFY eventPageChanged)
public:
    using DialogBase::DialogBase;
    static constexpr int kRows = 30;

    QPointer<QQmlComponent> qnaPref;
    QPointer<QQuickItem> root;
    QPointer<NoticeViewDlg> noticeView;
    bool eventPage = false;
    RowPool objList;

    void WindowOpen() override;
    void WindowClose() override;
    Q_INVOKABLE void PressLobby() { WindowClose(); }
    void PressQnAView(QQuickItem* row);
    void SetData(int off, const QString& idx, const QString& title, const QString& date);

signals:
    void eventPageChanged();

protected:
    void Awake() override;

private:
    Routine ReadPage();
    Routine ReadQnAView(QString idx);
};

}  // namespace cardroom
