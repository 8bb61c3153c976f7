/*
 * Runs the opening pick as a sequence driven by the server: WindowOpen lays out four cards face
 * down, SetResult turns over each picked one, and SetFirst shows the mark and closes. A press only
 * sends the choice; the card turns and locks when SetResult is called. The zoom button is hidden
 * while the panel is up, so each opening needs a WindowClose to bring it back.
 */
#include "gostop/dialogs/KFirstSelect.h"

#include "gostop/dialogs/CardFaces.h"
#include "gostop/effects/KSoundMgr.h"
#include "gostop/effects/ZoomEatPanel.h"
#include "gostop/table/TableViews.h"
#include "shell/packs/AssetDir.h"
#include "shell/scene/ItemLook.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFirstSelect, "gostop.firstselect")

namespace cardroom {

KFirstSelect::~KFirstSelect() = default;

void KFirstSelect::SetCardBack(const QString& entry) {
    cardBackEntry_ = entry;
    cardBack_ = ResolveAsset(entry);
}

void KFirstSelect::Awake() {
    const auto children = childItems();
    if (children.isEmpty()) {
        ReportMissing(u"<panel>", "QQuickItem");
        return;
    }
    panel = children.first();
    // A missing item is reported and stays null, which is why the later steps check each card and
    // mark before use.
    auto inPanel = [this](const QString& path) {
        auto* item = qobject_cast<QQuickItem*>(FindByPath(panel, path));
        if (!item) ReportMissing(QString(QStringLiteral("<panel>/") + path), "QQuickItem");
        return item;
    };
    for (int i = 0; i < 4; ++i) cards[i] = inPanel(QStringLiteral("Cards/%1").arg(i + 1));
    firstMark = {inPanel(QStringLiteral("First0")), inPanel(QStringLiteral("First1"))};
    for (auto& m : firstMark)
        if (m) m->setVisible(false);
    panel->setVisible(false);
}

void KFirstSelect::Start() {
    TakeHome();
}

// Saves the layout positions once, from Start or the first WindowOpen, whichever runs first.
// Saving them again after a reveal would store shifted cards, and they would creep further at each
// new game.
void KFirstSelect::TakeHome() {
    if (homeTaken_) return;
    homeTaken_ = true;
    for (int i = 0; i < 4; ++i)
        if (cards[i]) cardPos[i] = cards[i]->position();
}

// The button set on this component wins; the zoom panel's own is the fallback, and there may be
// neither.
QQuickItem* KFirstSelect::ZoomButton() const {
    if (eatZoomButton) return eatZoomButton;
    ZoomEatPanel* zoom = ZoomEatPanel::Instance();
    return zoom ? zoom->zoomButton.data() : nullptr;
}

void KFirstSelect::WindowOpen(const QString& text) {
    // Parsed before anything is touched, so a bad text leaves the panel and the former numbers as
    // they were.
    const auto nums = ParseCards(text, 4);
    if (!nums) {
        qCInfo(lcFirstSelect) << "WindowOpen: bad cards" << text;
        return;
    }
    TakeHome();
    done = 0;
    for (int i = 0; i < 4; ++i) {
        cardsNum[i] = (*nums)[i];
        if (!cards[i]) continue;
        cards[i]->setPosition(cardPos[i]);
        SetPicture(cards[i], cardBack_);
        cards[i]->setEnabled(true);
    }
    for (auto& m : firstMark)
        if (m) m->setVisible(false);
    if (panel) panel->setVisible(true);
    if (QQuickItem* zoom = ZoomButton()) zoom->setVisible(false);
    WithSound([](KSoundMgr& s) { s.SoundOutput(QStringLiteral("GM_StartMission")); });
}

bool KFirstSelect::IsPressable(int n) const {
    return n >= 0 && n < 4 && cards[n] && cards[n]->isEnabled() && panel && panel->isVisible();
}

QUrl KFirstSelect::Asset(const QString& entry) const {
    return ResolveAsset(entry);
}

void KFirstSelect::PressCard(int n) {
    if (!IsPressable(n)) return;
    // Buttons count from 0 and the message from 1: a press on index 2 sends 3, which SetResult
    // turns back into index 2.
    const QString text = QString::fromStdString(writeProtocol.WRITE_PT_MATGO_FIRST_SELECT_DONE(GostopSeat(), n + 1));
    qCInfo(lcFirstSelect).noquote() << text;
    GostopSend(text);
}

void KFirstSelect::SetResult(int slot, int sel) {
    // The wire's number is checked before any arithmetic: it may be anything.
    if (sel < 1 || sel > 4 || !cards[sel - 1]) {
        qCInfo(lcFirstSelect) << "SetResult: card out of range" << sel;
        return;
    }
    const int n = sel - 1;
    QQuickItem* card = cards[n];
    SetPicture(card, CardFaceUrl(cardsNum[n]));
    // A card already taken cannot be picked again.
    card->setEnabled(false);
    ++done;
    // y grows downward, so with a shift of 10 a card at y 200 goes to 210 for slot 0 and to 190
    // for the other seat.
    const double shift = slot != 0 ? -kRevealShift : kRevealShift;
    card->setPosition(cardPos[n] + QPointF(0, shift));
    // Both players have picked, so the cards left over are locked as well.
    if (done >= 2)
        for (auto& c : cards)
            if (c) c->setEnabled(false);
}

Routine KFirstSelect::SetFirst(int first) {
    // A number other than 0 or 1 marks nobody, but the panel still closes after the wait.
    if (first >= 0 && first < 2 && firstMark[first]) firstMark[first]->setVisible(true);
    WithSound([](KSoundMgr& s) { s.SoundOutput(QStringLiteral("GM_StartBtn")); });
    co_await Seconds{kFirstShownSeconds};
    WindowClose();
}

void KFirstSelect::WindowClose() {
    if (panel) panel->setVisible(false);
    for (auto& m : firstMark)
        if (m) m->setVisible(false);
    if (QQuickItem* zoom = ZoomButton()) zoom->setVisible(true);
}

}  // namespace cardroom
