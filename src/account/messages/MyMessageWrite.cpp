/*
 * Copies the shared static strings into the panel on opening and talks to one page of the site for
 * both answering and marking read. Each way of closing ends in WriteAllData, which hides the panel
 * only after its request has ended, while the new-message mark goes at once. Answering runs in
 * sequence: the answer is sent, then the close begins, then the list is opened again.
 */
#include "account/messages/MyMessageWrite.h"

#include "account/common/AccountSettings.h"
#include "account/common/Items.h"
#include "account/messages/MyMessageDlg.h"
#include "lobby/lobby/LobbyMain.h"
#include "platform/Http.h"
#include "shell/net/Channels.h"
#include "shell/state/MyInfo.h"

namespace cardroom {

void MyMessageWrite::Awake() {
    SetItemText(contentsText, QString());
}

void MyMessageWrite::WindowOpen() {
    DialogBase::WindowOpen();
    SetItemText(titleText, titleStr);
    SetItemText(contentsText, contStr);
    SetItemText(answerField, repStr);
    // A message that already has an answer shows it read-only.
    if (answerField) answerField->setProperty("readOnly", !repStr.isEmpty());
    // The answer controls come back for a later message that takes an answer.
    for (const QVariant& v : std::as_const(noAnswers))
        if (auto* item = qobject_cast<QQuickItem*>(v.value<QObject*>())) item->setVisible(attrib != QLatin1String("1"));
}

void MyMessageWrite::WindowClose() {
    // A hidden panel sends no request from here. Close has no such check, so the list can mark
    // messages read without the view being shown.
    if (!IsOpen()) return;
    Close();
}

void MyMessageWrite::Close(std::function<void()> after) {
    StartRoutine(WriteAllData(std::move(after)));
    HideMark();
}

void MyMessageWrite::HideMark() {
    QQuickItem* mark = messageMark;
    if (!mark)
        if (LobbyMain* lobby = Component::FindFirst<LobbyMain>()) mark = lobby->messageMark;
    if (mark) mark->setVisible(false);
}

void MyMessageWrite::PressGoPrev() {
    WindowClose();
    if (MyMessageDlg* list = Component::FindFirst<MyMessageDlg>()) list->WindowOpen();
}

void MyMessageWrite::PressWrite() {
    // WriteData sends whatever the field holds, so the fixed answer has to be in place first.
    SetItemText(answerField, QStringLiteral("YES"));
    StartRoutine(WriteData());
}

Routine MyMessageWrite::WriteData() {
    HttpFields query;
    query.append({QStringLiteral("idx"), idx});
    query.append({QStringLiteral("write"), QStringLiteral("1")});
    query.append({QStringLiteral("str"), ItemText(answerField)});
    const HttpReply r =
        co_await Http::Instance().Get(Channels::Instance().makeURL(QStringLiteral("NoteView.aspx")), query);
    // A failure is only logged; the panel still closes and the list still opens.
    if (!r.Ok()) qCInfo(lcAccount) << "message answer failed:" << r.error;
    // The unread count is asked again only once the site has marked all read.
    Close([] {
        if (LobbyMain* lobby = Component::FindFirst<LobbyMain>()) lobby->StartRoutine(lobby->CheckNewMessage());
    });
    if (MyMessageDlg* list = Component::FindFirst<MyMessageDlg>()) list->WindowOpen();
}

// One request per close: the panel is hidden directly when it ends.
Routine MyMessageWrite::WriteAllData(std::function<void()> after) {
    HttpFields query;
    // With write 3 the idx field carries the user's id, not a message id as it does with write 0
    // and 1.
    query.append({QStringLiteral("idx"), MyInfo::Instance().userID});
    query.append({QStringLiteral("write"), QStringLiteral("3")});
    const QString url = Channels::Instance().makeURL(QStringLiteral("NoteView.aspx"));
    qCDebug(lcAccount) << "mark messages read" << url;
    const HttpReply r = co_await Http::Instance().Get(url, query);
    if (!r.Ok()) qCInfo(lcAccount) << "marking messages read failed:" << r.error;
    // The override would find the panel still open and start this routine again.
    DialogBase::WindowClose();
    if (after) after();
}

}  // namespace cardroom
