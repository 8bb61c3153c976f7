// The score sheet at the end of a hand (20016 PT_MATGO_FINAL_SCORE): the
// points by group, the penalties and multipliers, the total, the money and
// who won; it closes by itself after 8 s and then asks for the next hand.
//
// Scene: the first child is the sheet; anywhere in it "Chongtong", "3Buck",
// "Nagari", the texts "TextScore", "TextBak", "TextTotScore",
// "TextResultScore", "TextResultMoney" and the picture "WinMark".
// `winMarkSpr`: won, lost, no winner.
#pragma once

#include "engine/Component.h"
#include "gostop/table/SceneCurrent.h"
#include "protocol/KMatgoWriteProtocols.h"
#include "protocol/MatgoProtocol.h"
#include "shell/packs/AssetDir.h"

#include <QPointer>
#include <QUrl>
#include <optional>

namespace cardroom {

class KMatgoScore : public cardroom::Component, public SceneCurrent<KMatgoScore> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList winMarkSpr READ WinMarkEntries WRITE SetWinMarkSpr)
public:
    static constexpr double kShownSeconds = 8;
    // The "special" of 20016.
    static constexpr int kChongtong = 1;
    static constexpr int kBuck3 = 2;
    static constexpr int kNagari = 3;

    using Component::Component;
    ~KMatgoScore() override;

    QPointer<QQuickItem> sheet;
    QPointer<QQuickItem> chongtongPanel, buck3Panel, nagariPanel;
    QPointer<QQuickItem> scoreText, bakText, totalScoreText, resultScoreText, resultMoneyText, winMark;
    QList<QUrl> winMarkSpr;
    KMatgoWriteProtocols writeProtocol;

    QStringList WinMarkEntries() const { return winMarkEntries_; }
    void SetWinMarkSpr(const QStringList& entries);

    void Awake() override;

    // `myslot` is the player's server seat.
    void WindowOpen(int myslot, const Matgo::S_PT_MATGO_FINAL_SCORE& info);
    Q_INVOKABLE void PressClose();
    // A picture of the asset folder for the scene's own look.
    Q_INVOKABLE QUrl Asset(const QString& entry) const { return ResolveAsset(entry); }
    Routine Step();

    // The penalty and multiplier line of a scored hand.
    static QString BakText(const Matgo::S_PT_MATGO_FINAL_SCORE& info, int missionMulti);
    // The points by group; the sets among the winner's captured 열끗 and 띠
    // named after the points they brought.
    static QString ScoreText(const Matgo::S_PT_MATGO_FINAL_SCORE& info, const QList<int>& animals,
                             const QList<int>& ribbons);

    // The server's "점{stake} x {total} = {money}코인", read back into numbers.
    struct MoneyLine {
        double stake = 0;
        int total = 0;
        double money = 0;
    };
    static std::optional<MoneyLine> ParseMoney(QStringView text);
    // The money line in the money units of the rest of the client; `moved`,
    // when it falls short of the product, is what the loser could pay.
    static QString MoneyText(const MoneyLine& line, double moved);
    // The money that this hand moved, once its transfer arrives (20020 after 20016).
    void MoneyMoved(double amount);

private:
    QStringList winMarkEntries_;
    RoutineId step_ = 0;
    std::optional<MoneyLine> money_;
    bool moneyMoved_ = false;
};

}  // namespace cardroom
