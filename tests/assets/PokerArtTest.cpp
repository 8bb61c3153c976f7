// Checks of the rendered poker and shared pictures: every pack holds the
// entries the screens look up, in index order, and every picture decodes at
// its render size and shows something.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>

namespace {

QDir AssetDir() {
    return QDir(qEnvironmentVariable("CARDROOM_ASSET_DIR"));
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// The entries of a pack, in index order, without the ".png".
QStringList Entries(const QString& pack) {
    QStringList names;
    for (const QString& line : ReadLines(AssetDir().filePath(pack + "/index.txt"))) {
        names << line.chopped(line.endsWith(".png") ? 4 : 0);
    }
    return names;
}

QImage Load(const QString& pack, const QString& entry) {
    return QImage(AssetDir().filePath(pack + "/" + entry + ".png")).convertToFormat(QImage::Format_ARGB32);
}

QByteArray PixelHash(const QImage& image) {
    return QCryptographicHash::hash(QByteArrayView(image.constBits(), image.sizeInBytes()), QCryptographicHash::Md5);
}

// Something is drawn: some pixel is visible and not all visible ones are alike.
bool ShowsSomething(const QImage& image) {
    bool visible = false;
    QRgb first = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) < 16) continue;
            if (!visible) {
                visible = true;
                first = row[x];
            } else if (row[x] != first) {
                return true;
            }
        }
    }
    return false;
}

double MeanLightness(const QImage& image) {
    double sum = 0, weight = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum += qGray(p) * qAlpha(p);
            weight += qAlpha(p);
        }
    }
    return weight > 0 ? sum / weight : 0;
}

QStringList Numbered(int count) {
    QStringList names;
    for (int i = 0; i < count; ++i) names << QString::asprintf("%02d", i);
    return names;
}

struct PackCase {
    const char* pack;
    int minCount;         // entries the screens index: 0 .. minCount - 1
    QSize size;           // every picture's pixel size
    QStringList leading;  // names the first entries must have, when the screens rely on them
};

const std::vector<PackCase>& Packs() {
    static const std::vector<PackCase> packs = {
        // Card fronts by card code; the file names sort in code order.
        {"Cards1", 52, {200, 280}, Numbered(52)},
        {"Cards2", 52, {200, 280}, Numbered(52)},
        {"Cards3", 52, {200, 280}, Numbered(52)},
        {"Cards4", 52, {200, 280}, Numbered(52)},
        // Backs by back choice 0..3; face-down hands: two cards 0..3, four cards 4..7.
        {"CardBack", 4, {200, 280}, {}},
        {"CardBack2", 8, {240, 210}, {"2x0", "2x1", "2x2", "2x3", "4x0", "4x1", "4x2", "4x3"}},
        // Four table colours and the boss-shot felt.
        {"Felt", 5, {1600, 900}, {}},
        {"Avata", 12, {160, 160}, {}},
        // Nation numbers are stored by the server: they may grow, never shrink.
        {"Flag", 24, {96, 72}, {"00_kr"}},
        {"Number", 11, {48, 64}, {"00", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10_comma"}},
        {"BB", 2, {64, 64}, {"0_sb", "1_bb"}},
        // One balloon per betting action code 0..10.
        {"Balloon", 11, {192, 77}, {}},
        {"Chips", 6, {96, 96}, {"0_1", "1_10", "2_100", "3_1K", "4_10K", "5_100K"}},
        {"ChipEdge", 6, {96, 12}, {}},
        {"TableMark", 6, {64, 64}, {"0_dealer", "1_away", "2_exit", "3_reserve", "4_gain", "5_loss"}},
        {"Timer", 2, {128, 128}, {"0_calm", "1_hurry"}},
        {"SeatFx", 4, {192, 192}, {"0_winner", "1_turn", "2_cardglow", "3_chat"}},
        {"WinFx", 12, {192, 192}, {}},
        {"HandFx", 6, {288, 112}, {"AA", "KK", "QQ", "JJ", "10", "9"}},
        {"JackpotFx", 3, {384, 160}, {"0_fourcard", "1_stiple", "2_rotiple"}},
        {"Tourna", 8, {192, 192}, {}},
    };
    return packs;
}

TEST(PokerArtTest, EveryPackHoldsTheIndexedEntriesAndEachPictureShowsAtItsSize) {
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("CARDROOM_ASSET_DIR"));
    for (const PackCase& c : Packs()) {
        SCOPED_TRACE(c.pack);
        const QStringList names = Entries(c.pack);
        ASSERT_GE(names.size(), c.minCount);
        ASSERT_EQ(names.mid(0, c.leading.size()), c.leading);
        QSet<QByteArray> seen;
        for (const QString& name : names) {
            SCOPED_TRACE(name.toStdString());
            const QImage image = Load(c.pack, name);
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.size(), c.size);
            EXPECT_TRUE(ShowsSomething(image));
            // Two entries that look the same point to a slip in the table.
            EXPECT_TRUE(!seen.contains(PixelHash(image)));
            seen.insert(PixelHash(image));
        }
    }
}

TEST(PokerArtTest, CardFilesSortInCardCodeOrder) {
    for (const char* pack : {"Cards1", "Cards2", "Cards3", "Cards4"}) {
        QStringList files = QDir(AssetDir().filePath(pack)).entryList({"*.png"}, QDir::Files, QDir::Name);
        QStringList indexed;
        for (const QString& name : Entries(pack)) indexed << name + ".png";
        EXPECT_EQ(files, indexed) << pack;
    }
}

TEST(PokerArtTest, TheFourDecksDifferOnEveryCard) {
    for (int code = 0; code < 52; ++code) {
        QSet<QByteArray> faces;
        for (const char* pack : {"Cards1", "Cards2", "Cards3", "Cards4"}) {
            faces.insert(PixelHash(Load(pack, QString::asprintf("%02d", code))));
        }
        EXPECT_EQ(faces.size(), 4) << "card " << code;
    }
}

TEST(PokerArtTest, TintedMarksAreLightSoThatTheirTintShows) {
    // The seat colours the blind marks and the starting-hand glow.
    EXPECT_GT(MeanLightness(Load("BB", "0_sb")), 200);
    EXPECT_GT(MeanLightness(Load("BB", "1_bb")), 200);
    EXPECT_GT(MeanLightness(Load("SeatFx", "2_cardglow")), 240);
}

TEST(PokerArtTest, AvatarSexListHasOneLinePerAvatar) {
    const QStringList lines = ReadLines(AssetDir().filePath("text/AvatarSex.txt"));
    const QStringList avatars = Entries("Avata");
    ASSERT_EQ(lines.size(), avatars.size());
    int female = 0;
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(lines[i] == QString("%1:m").arg(i) || lines[i] == QString("%1:f").arg(i)) << lines[i].toStdString();
        female += lines[i].endsWith(":f");
    }
    // Both voice sets are in use.
    EXPECT_GT(female, 0);
    EXPECT_LT(female, lines.size());
}

TEST(PokerArtTest, IconComesAtTheDesktopEntrySizes) {
    for (int px : {48, 128, 256}) {
        const QImage icon = Load("Icon", QString("cardroom-%1").arg(px));
        EXPECT_EQ(icon.size(), QSize(px, px));
        EXPECT_TRUE(ShowsSomething(icon));
    }
}

}  // namespace
