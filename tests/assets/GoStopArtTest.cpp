// The rendered Go-Stop packs: every entry the table screens look up is there,
// in index order, and each is a real picture at its pack's size.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <QStringList>
#include <ostream>

namespace {

QString PackDir(const QString& pack) {
    return qEnvironmentVariable("CARDROOM_ASSET_DIR") + "/" + pack;
}

// Entry names in index order, from the pack's index.txt.
QStringList ReadIndex(const QString& pack) {
    QFile file(PackDir(pack) + "/index.txt");
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    QStringList names;
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
        names << line.section('.', 0, 0);
    return names;
}

// Share of pixels that differ from the most common one: 0 for a flat picture.
double Busyness(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    int most = 0;
    for (int n : counts) most = std::max(most, n);
    return 1.0 - double(most) / (image.width() * image.height());
}

struct PackSpec {
    const char* pack;
    QSize size;
    int count;          // entries looked up by index: 0 .. count - 1 must exist
    QStringList names;  // entries looked up by name, or whose index carries a meaning (in that order)
};

void PrintTo(const PackSpec& spec, std::ostream* out) {
    *out << spec.pack;
}

QStringList CardNames() {
    QStringList names;
    for (int n = 0; n < 52; ++n) names << QString::asprintf("%02d", n);
    return names;
}

// What the table screens index. Card pictures: index = card number, 0..47 the
// months, 48 and 49 the bonus pi, 50 and 51 the bomb placeholders. Hint mark m
// is entry m - 1. Result marks: won, lost, no winner.
const PackSpec kPacks[] = {
    {"Cards", {200, 320}, 52, CardNames()},
    {"CardMark", {64, 64}, 2, {}},
    {"Mark",
     {96, 96},
     0,
     {"똥1", "똥2", "흔들기1", "흔들기2", "흔들기3", "1고", "2고", "3고", "4고", "5고", "6고", "선", "피박", "광박",
      "멍박"}},
    {"Mission", {200, 100}, 17, {}},
    {"GoStopResult", {240, 120}, 0, {"win", "lose", "draw", "chongtong", "buck3", "nagari"}},
    {"GoStop", {200, 320}, 0, {"back"}},
};

class GoStopPack : public ::testing::TestWithParam<PackSpec> {};

TEST_P(GoStopPack, HoldsEveryEntryTheTableLooksUp) {
    const PackSpec& spec = GetParam();
    const QStringList index = ReadIndex(spec.pack);
    ASSERT_FALSE(index.isEmpty()) << "no index.txt in " << PackDir(spec.pack).toStdString();
    EXPECT_GE(index.size(), spec.count);
    EXPECT_EQ(index.size(), QSet<QString>(index.begin(), index.end()).size()) << "duplicate entry names";
    // Named entries come in the listed order; for the card pack that is card-number order.
    qsizetype last = -1;
    for (const QString& name : spec.names) {
        const qsizetype at = index.indexOf(name);
        EXPECT_GT(at, last) << spec.pack << ": " << name.toStdString() << " missing or out of order";
        last = std::max(last, at);
    }
    if (QString(spec.pack) == "Cards") {
        EXPECT_EQ(index, CardNames());
    }
}

TEST_P(GoStopPack, EveryPictureLoadsAtItsSizeAndIsNotBlank) {
    const PackSpec& spec = GetParam();
    for (const QString& name : ReadIndex(spec.pack)) {
        SCOPED_TRACE(QString("%1/%2").arg(spec.pack, name).toStdString());
        const QImage image(PackDir(spec.pack) + "/" + name + ".png");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), spec.size);
        EXPECT_GT(Busyness(image), 0.05);
    }
}

INSTANTIATE_TEST_SUITE_P(Packs, GoStopPack, ::testing::ValuesIn(kPacks),
                         [](const auto& info) { return std::string(info.param.pack); });

// A slip in the card table (a month drawn twice, a motif left out) shows as two
// month cards with the same picture; real decks have no two alike. The two
// bomb placeholders are alike by design.
TEST(GoStopCards, NoTwoMonthCardsLookTheSame) {
    QHash<QByteArray, int> seen;
    for (int n = 0; n < 50; ++n) {
        const QImage image(PackDir("Cards") + QString::asprintf("/%02d.png", n));
        ASSERT_FALSE(image.isNull()) << n;
        const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
        const QByteArray hash = QCryptographicHash::hash(
            QByteArrayView(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()),
            QCryptographicHash::Sha1);
        EXPECT_FALSE(seen.contains(hash)) << "card " << n << " looks like card " << seen.value(hash);
        seen.insert(hash, n);
    }
}

}  // namespace
