/*
 * Plays one table event at a time as a routine: it picks a panel and a voice cue by box number,
 * fills in the texts, shows the panel, waits, and hides it again. Awake must have filled the panel
 * map first, since both opening routines find their panels only there. Several events borrow the
 * panel of another, so text, colour and pictures are written anew at each opening. A routine
 * stopped during its wait leaves its panel up, which is what WindowCloseAll is for.
 */
#include "gostop/effects/KEventBox.h"

#include "gostop/dialogs/CardFaces.h"
#include "gostop/effects/KSoundMgr.h"
#include "shell/scene/ItemLook.h"

#include <QColor>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcEventBox, "gostop.events")

namespace cardroom {

namespace {

// What tells one card set from another on the shared panel. `cue` is a member function pointer, so
// the sound manager is looked up only when the cue plays.
struct CardBanner {
    const char16_t* text;
    QColor color;
    std::array<int, 3> cards;
    void (KSoundMgr::*cue)();
};
}  // namespace

KEventBox::~KEventBox() = default;

// A panel that the scene lacks is stored as null; every later use checks for that, so its event
// still plays its cue and takes its time.
void KEventBox::Awake() {
    for (const char16_t* name : {u"고", u"스톱", u"싹쓸", u"따닥", u"설사", u"폭탄", u"홍단"}) {
        const QString n = QString::fromUtf16(name);
        QQuickItem* p = Require(n);
        if (p) p->setVisible(false);
        panels_[n] = p;
    }
}

void KEventBox::WindowCloseAll() {
    for (auto& [name, panel] : panels_)
        if (panel) panel->setVisible(false);
}

// isVisible() is the effective visibility, so a banner inside a hidden parent does not count as
// showing.
bool KEventBox::IsShowing() const {
    for (const auto& [name, panel] : panels_)
        if (panel && panel->isVisible()) return true;
    return false;
}

// Uses find() rather than operator[], so that asking for an unknown name adds no entry to the map.
QQuickItem* KEventBox::Panel(const QString& name) const {
    const auto it = panels_.find(name);
    return it == panels_.end() ? nullptr : it->second.data();
}

// The strings are taken by value because the routine lives on past the caller's statement, and
// references could dangle after the wait.
Routine KEventBox::WindowOpen(int box, QString t1, QString t2, int count) {
    QString name;
    QString text = t1;
    switch (DlgBox(box)) {
        case DlgBox::고:
            name = QStringLiteral("고");
            // The count goes in front and replaces `t1`: a count of 3 reads "3고".
            text = QString::number(count) + QStringLiteral("고");
            qCInfo(lcEventBox) << "고:" << count;
            WithSound([count](KSoundMgr& s) { s.OutputGo(count); });
            break;
        case DlgBox::스톱:
            name = QStringLiteral("스톱");
            break;
        case DlgBox::싹쓸:
            name = QStringLiteral("싹쓸");
            WithSound([](KSoundMgr& s) { s.Output싹쓸(); });
            break;
        case DlgBox::쪽:
            // Has no panel of its own: the sweep's panel is used with the text `t1` and a
            // different cue.
            name = QStringLiteral("싹쓸");
            WithSound([](KSoundMgr& s) { s.Output쪽(); });
            break;
        case DlgBox::따닥:
            name = QStringLiteral("따닥");
            WithSound([](KSoundMgr& s) { s.Output따닥(); });
            break;
        case DlgBox::설사:
            name = QStringLiteral("설사");
            WithSound([count](KSoundMgr& s) { s.OutputBuck(count); });
            break;
        case DlgBox::폭탄:
            name = QStringLiteral("폭탄");
            WithSound([](KSoundMgr& s) { s.OutputBomb(); });
            break;
        case DlgBox::첫뻑:
            // Borrows the stop panel, so the text is fixed here instead of coming from `t1`.
            name = QStringLiteral("스톱");
            text = QStringLiteral("첫뻑");
            WithSound([count](KSoundMgr& s) { s.OutputBuck(count); });
            break;
        default:
            break;
    }
    QPointer<QQuickItem> panel = name.isEmpty() ? nullptr : Panel(name);
    if (panel) {
        if (QObject* t = FindByName(panel, u"Text1")) SetText(t, text);
        if (QObject* t = FindByName(panel, u"Text2")) SetText(t, t2);
        panel->setVisible(true);
    }
    // The wait runs even when no panel was found, so an unknown box still takes the full banner
    // time. The QPointer turns null if the panel is destroyed meanwhile.
    co_await Seconds{kBannerSeconds};
    if (panel) panel->setVisible(false);
}

Routine KEventBox::WindowCardOpen(int box) {
    switch (DlgBox(box)) {
        // The three 광 boxes only play a cue and end at once, without a banner or a wait.
        case DlgBox::삼광:
            WithSound([](KSoundMgr& s) { s.Output광(3); });
            co_return;
        case DlgBox::사광:
            WithSound([](KSoundMgr& s) { s.Output광(4); });
            co_return;
        case DlgBox::오광:
            WithSound([](KSoundMgr& s) { s.Output광(5); });
            co_return;
        default:
            break;
    }
    // Static, so the reference `b` taken from it stays valid across the wait below.
    static const std::map<int, CardBanner> banners{
        {9, {u"초단", QColor::fromRgbF(1, 0, 0, 1), {13, 17, 25}, &KSoundMgr::Output초단}},
        {10, {u"홍단", QColor::fromRgbF(1, 0, 0, 1), {5, 9, 1}, &KSoundMgr::Output홍단}},
        {11, {u"청단", QColor::fromRgbF(0, 0, 1, 1), {21, 33, 37}, &KSoundMgr::Output청단}},
        {12, {u"고도리", QColor::fromRgbF(0, 1, 0, 1), {4, 12, 29}, &KSoundMgr::Output고도리}},
    };
    const auto it = banners.find(box);
    if (it == banners.end()) co_return;
    const CardBanner& b = it->second;
    QPointer<QQuickItem> panel = Panel(QStringLiteral("홍단"));
    if (panel) {
        if (QObject* t = FindByName(panel, u"Text1")) {
            SetText(t, QString::fromUtf16(b.text));
            SetColor(t, b.color);
        }
        // The pictures are named from 1 while the array counts from 0: for box 10, "1" gets card
        // 5, "2" card 9 and "3" card 1.
        for (int i = 0; i < 3; ++i)
            if (QObject* c = FindByName(panel, QString::number(i + 1))) SetPicture(c, CardFaceUrl(b.cards[i]));
        panel->setVisible(true);
    }
    WithSound([cue = b.cue](KSoundMgr& s) { (s.*cue)(); });
    co_await Seconds{kCardBannerSeconds};
    if (panel) panel->setVisible(false);
}

}  // namespace cardroom
