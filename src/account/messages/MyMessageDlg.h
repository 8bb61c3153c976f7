// Lists the operator's messages to the user, a page at a time; a row opens
// its message in the screen's MyMessageWrite.
#pragma once

#include "account/notices/BoardRows.h"
#include "shell/widgets/BtPager.h"
#include "shell/windows/DialogBase.h"

#include <functional>

namespace cardroom {

class MyMessageDlg : public cardroom::DialogBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* qnaPref MEMBER qnaPref)
    Q_PROPERTY(QQuickItem* root MEMBER root)
    Q_PROPERTY(cardroom::BtPager* pager MEMBER pager)
public:
    using DialogBase::DialogBase;
    static constexpr int kRows = 10;

    QPointer<QQmlComponent> qnaPref;
    QPointer<QQuickItem> root;
    QPointer<BtPager> pager;
    RowPool objList;
    int page = 0;  // kept across closing and reopening

    void WindowOpen() override;
    void WindowClose() override;
    void PressQnAView(QQuickItem* row);
    // The close button: marks all read, then asks the lobby for the unread count.
    Q_INVOKABLE void PressLobby();
    void SetData(int off, const QString& idx, const QString& title, const QString& rep, const QString& date,
                 const QString& attrib);

protected:
    void Awake() override;

private:
    void SetPager();
    // Marks all read (the view's close), then `after`, and hides the list.
    void CloseWith(std::function<void()> after);
    Routine ReadPage();
    Routine ReadQnAView(QString idx);
};

}  // namespace cardroom
