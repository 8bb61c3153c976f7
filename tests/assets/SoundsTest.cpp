// The rendered sound packs and text resources: every entry the screens look
// up is there, every clip is a sound a player can hear without a click or a
// jump in level, and the quick-chat phrases are readable text.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace {

QString AssetDir() {
    return qEnvironmentVariable("CARDROOM_ASSET_DIR");
}

QByteArray ReadFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The file names of a pack in index order, empty when the pack is missing.
QStringList Index(const QString& pack) {
    const QByteArray text = ReadFile(AssetDir() + "/" + pack + "/index.txt");
    QStringList names;
    for (const QString& line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts)) names << line.trimmed();
    return names;
}

QStringList EntryNames(const QString& pack) {
    QStringList names;
    for (const QString& file : Index(pack)) names << file.section(u'.', 0, -2);
    return names;
}

struct Wav {
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int16_t> samples;
};

uint32_t Le32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return u[0] | (u[1] << 8) | (u[2] << 16) | (uint32_t(u[3]) << 24);
}
uint16_t Le16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return uint16_t(u[0] | (u[1] << 8));
}

// A RIFF/WAVE file with its "fmt " and "data" chunks; none when either is
// missing or a chunk runs past the end of the file.
std::optional<Wav> ParseWav(const QByteArray& bytes) {
    const char* d = bytes.constData();
    const qsizetype n = bytes.size();
    if (n < 12 || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0) return std::nullopt;
    Wav wav;
    bool haveFormat = false, haveData = false;
    for (qsizetype at = 12; at + 8 <= n;) {
        const uint32_t size = Le32(d + at + 4);
        const qsizetype body = at + 8;
        if (size > uint64_t(n - body)) return std::nullopt;
        if (std::memcmp(d + at, "fmt ", 4) == 0 && size >= 16) {
            wav.format = Le16(d + body);
            wav.channels = Le16(d + body + 2);
            wav.rate = int(Le32(d + body + 4));
            wav.bits = Le16(d + body + 14);
            haveFormat = true;
        } else if (std::memcmp(d + at, "data", 4) == 0) {
            wav.samples.resize(size / 2);
            for (size_t i = 0; i < wav.samples.size(); ++i) wav.samples[i] = int16_t(Le16(d + body + 2 * i));
            haveData = true;
        }
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) return std::nullopt;
    return wav;
}

double Db(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

// Every clip the code plays by name or index, per pack; the scene data holds
// the rest of the clips by file name and is checked by the clip test below.
struct PackEntries {
    const char* pack;
    std::vector<const char*> names;
};

const std::vector<PackEntries>& Expected() {
    static const std::vector<PackEntries> packs = {
        {"Sounds",
         {// poker dealer, board and timer
          "turn", "win", "timer", "carddeal", "cardshuffle", "chip2", "paper", "flipcard", "turncard", "rivercard",
          "allin_back",
          // poker voices, a man's and a woman's ("mm_half" and "mm_die" are played as raise and fold)
          "mm_check", "mm_call", "mm_raise", "mm_fold", "mm_allin", "mw_check", "mw_call", "mw_raise", "mw_fold",
          "mw_allin",
          // Go-Stop effects
          "hwatoo_shuffle", "GM_ThrowCard1", "GM_ThrowCard2", "GM_ThrowCard3", "GM_GetEatCard", "hwatoo_put1", "GM_Win",
          "GM_Lose", "GM_StartMission", "GM_StartBtn", "GM_Shake2",
          // Go-Stop voice cues, every clip a cue may draw
          "한장", "한장가져간다", "한장가져와", "한장줘", "헉", "헉2", "헉3", "예", "오예", "오예2", "이런", "이런2",
          "아후", "어후", "우후", "또야", "폭탄", "폭탄2", "흔들기", "흔들기2", "원고", "투고1", "투고2", "투고3",
          "쓰리고1", "쓰리고2", "쓰리고3", "훠고1", "훠고2", "고고고고", "계속고", "초단", "초단2", "홍단", "홍단2",
          "청단", "청단2", "고도리", "고도리2", "삼광1", "삼광2", "사광1", "사광2", "오광1", "오광2", "따닥", "싹쓸",
          "싹쓸2", "쪽", "쪽2"}},
        {"Sounds2", {"pangpare", "tournaend"}},
        {"Clicks", {"click0"}},
        {"SceneSounds",
         {"alert_open", "alert_close", "top_message", "bet_click", "chip_tick", "pair_AA", "pair_KK", "pair_QQ",
          "pair_JJ", "pair_10", "pair_9", "bossshot_fanfare"}},
    };
    return packs;
}

TEST(SoundsTest, EveryPackHasTheEntriesTheScreensLookUp) {
    ASSERT_FALSE(AssetDir().isEmpty()) << "CARDROOM_ASSET_DIR is not set";
    for (const auto& p : Expected()) {
        const QStringList names = EntryNames(p.pack);
        ASSERT_FALSE(names.isEmpty()) << p.pack << " has no index.txt under " << qPrintable(AssetDir());
        for (const char* name : p.names) EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << p.pack << "/" << name;
        QStringList unique = names;
        EXPECT_EQ(unique.removeDuplicates(), 0) << p.pack << " lists an entry twice";
    }
    // The Go-Stop table plays "Sounds2" by index: 0 when a decision box opens,
    // 3 when the player's turn to play a card begins.
    EXPECT_GE(Index("Sounds2").size(), 4);
}

TEST(SoundsTest, EveryClipDecodesIsAudibleShortAndEvenlyLevelled) {
    int clips = 0;
    for (const auto& p : Expected()) {
        for (const QString& file : Index(p.pack)) {
            SCOPED_TRACE(qPrintable(QString::fromUtf8(p.pack) + "/" + file));
            const auto wav = ParseWav(ReadFile(AssetDir() + "/" + p.pack + "/" + file));
            ASSERT_TRUE(wav) << "not a readable WAV file";
            EXPECT_EQ(wav->format, 1) << "not PCM";
            EXPECT_EQ(wav->channels, 1);
            EXPECT_EQ(wav->rate, 44100);
            EXPECT_EQ(wav->bits, 16);
            ASSERT_GT(wav->samples.size(), 441u) << "shorter than 10 ms";
            const double seconds = double(wav->samples.size()) / wav->rate;
            EXPECT_LE(seconds, 2.5) << "a table sound must not hold up the game";

            double sum = 0;
            int peak = 0;
            for (int16_t s : wav->samples) {
                sum += double(s) * s;
                peak = std::max(peak, std::abs(int(s)));
            }
            const double rms = Db(std::sqrt(sum / wav->samples.size()) / 32768);
            EXPECT_GT(rms, -24.0) << "too quiet beside the other clips";
            EXPECT_LT(rms, -18.0) << "too loud beside the other clips";
            EXPECT_LT(peak, 32767) << "clipped";
            // Soft edges: a clip that starts or stops mid-wave clicks.
            EXPECT_LT(std::abs(wav->samples.front()), 330);
            EXPECT_LT(std::abs(wav->samples.back()), 330);
            ++clips;
        }
    }
    EXPECT_GT(clips, 0);
}

TEST(SoundsTest, QuickChatPhrasesAreShortLinesOfUtf8) {
    const QByteArray bytes = ReadFile(AssetDir() + "/text/Chat/poker.txt");
    ASSERT_FALSE(bytes.isEmpty()) << "text/Chat/poker.txt is missing or empty";
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    ASSERT_FALSE(utf8.hasError()) << "not UTF-8";
    QStringList lines = text.split(u'\n');
    if (lines.last().isEmpty()) lines.removeLast();  // the file's final line break
    EXPECT_GE(lines.size(), 5);
    for (const QString& line : lines) {
        // Each line becomes one phrase button; a blank one would send nothing.
        EXPECT_FALSE(line.trimmed().isEmpty()) << "blank phrase";
        EXPECT_LE(line.trimmed().size(), 30) << qPrintable(line) << ": too long for a phrase button";
        EXPECT_FALSE(line.contains(u'\r')) << qPrintable(line) << ": carriage return would show in the button";
    }
}

}  // namespace
