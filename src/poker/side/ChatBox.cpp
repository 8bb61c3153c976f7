/*
 * Builds the quick-chat buttons once in Start and sends the chosen phrase through the channel of
 * this table. Every press, whether it sends or not, ends by hiding the box.
 */
#include "poker/side/ChatBox.h"

#include "shell/net/Channels.h"
#include "shell/packs/AssetDir.h"
#include "shell/scene/ItemLook.h"
#include "shell/state/GameSlot.h"

#include <QLoggingCategory>

namespace cardroom {

Q_LOGGING_CATEGORY(lcChatBox, "chat")

void ChatBox::Start() {
    const std::optional<QString> text = ReadTextResource(QStringLiteral("Chat/") + chatBoxTxt);
    if (!text) {
        qCInfo(lcChatBox).noquote() << "no phrase file:" << chatBoxTxt;
        return;
    }
    if (!root || !itemPref) return;
    for (const QString& line : text->split(QLatin1Char('\n'))) {
        // Trimming also removes the carriage return of a file with Windows line ends; blank lines
        // get no button.
        const QString phrase = line.trimmed();
        if (phrase.isEmpty()) continue;
        QQuickItem* button = Instantiate(itemPref, root, {{QStringLiteral("phrase"), phrase}});
        if (!button) continue;
        button->setScale(1);
        phrases_.append(phrase);
        // The phrase is captured by value because the loop variable is gone when the click comes.
        OnClicked(button, this, [this, phrase] { PressSend(phrase); });
    }
}

void ChatBox::WindowOpne() {
    const auto kids = childItems();
    if (!kids.isEmpty()) kids.first()->setVisible(true);
}

void ChatBox::WindowClose() {
    const auto kids = childItems();
    if (!kids.isEmpty()) kids.first()->setVisible(false);
}

void ChatBox::PressSend(const QString& data) {
    // The slot is looked up at each press, so the message carries the seat held at that moment.
    GameSlot* slot = Channels::Instance().gameSlot(index);
    if (slot && !data.trimmed().isEmpty())
        Channels::Instance().send(
            QString::fromStdString(writePackets.WRITE_PT_GAME_CHAT_ROOM(std::int16_t(slot->slot), data.toStdString())),
            index);
    WindowClose();
}

}  // namespace cardroom
