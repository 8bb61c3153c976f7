/*
 * Turns the protocol's own packet lists into a table of packet numbers and keys, and draws broken
 * packet texts from it. Rows() builds the table once, by including those lists under macros that
 * push rows, then adds packets listed by hand. Next() picks a row and throws separately for each
 * key: left out, of the wrong kind, or of the right kind but often extreme. All throws come from
 * one generator, so a text depends on the seed and on the calls before it; a change to the table
 * or to the order of throws can change the later texts of a seed.
 */
#include "ChaosPackets.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <algorithm>
#include <limits>
#include <map>
#include <string>

namespace cardroom::test {

namespace {

enum class Kind { Number, Text, Numbers };

struct Key {
    const char* name;
    Kind kind;
    // Read for Numbers alone, as the array length of a well-formed packet; the other kinds carry
    // 1.
    int length;
};

struct Row {
    int id;
    std::vector<Key> keys;
};

// A macro cannot expand itself again, so A and B take turns along a field sequence: (i16, a,
// 1)(text, b, 1) becomes the Key for a, a comma, the Key for b, a comma, and a leftover
// CHAOS_KEY_A. The empty _END forms make that leftover name vanish, and the last comma is legal
// inside the braces.
#define CHAOS_KEY_A(k, n, len) CHAOS_KEY_##k(n, len), CHAOS_KEY_B
#define CHAOS_KEY_B(k, n, len) CHAOS_KEY_##k(n, len), CHAOS_KEY_A
#define CHAOS_KEY_A_END
#define CHAOS_KEY_B_END
#define CHAOS_KEY_i16(n, len) \
    Key {                     \
#n, Kind::Number, 1   \
    }
#define CHAOS_KEY_i32(n, len) \
    Key {                     \
#n, Kind::Number, 1   \
    }
#define CHAOS_KEY_f32(n, len) \
    Key {                     \
#n, Kind::Number, 1   \
    }
#define CHAOS_KEY_f64(n, len) \
    Key {                     \
#n, Kind::Number, 1   \
    }
#define CHAOS_KEY_text(n, len) \
    Key {                      \
#n, Kind::Text, 1      \
    }
#define CHAOS_KEY_textro(n, len) \
    Key {                        \
#n, Kind::Text, 1        \
    }
#define CHAOS_KEY_dealer(n, len) \
    Key {                        \
#n, Kind::Number, 1      \
    }
#define CHAOS_KEY_i16s(n, len) \
    Key {                      \
#n, Kind::Numbers, len \
    }
#define CHAOS_KEY_cut8s(n, len) \
    Key {                       \
#n, Kind::Numbers, len  \
    }
#define CHAOS_KEY_i32s(n, len) \
    Key {                      \
#n, Kind::Numbers, len \
    }

// The same alternation for the Matgo lists, whose third part is the key on the wire; the second is
// dropped.
#define CHAOS_MKEY_A(k, f, key) CHAOS_MKEY_##k(key), CHAOS_MKEY_B
#define CHAOS_MKEY_B(k, f, key) CHAOS_MKEY_##k(key), CHAOS_MKEY_A
#define CHAOS_MKEY_A_END
#define CHAOS_MKEY_B_END
#define CHAOS_MKEY_mint(key)  \
    Key {                     \
#key, Kind::Number, 1 \
    }
#define CHAOS_MKEY_mtext(key) \
    Key {                     \
#key, Kind::Text, 1   \
    }

// The table is built on the first call and never changes, so pointers into it stay good. One
// number may stand in several rows.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = [] {
        std::vector<Row> r;
#define PACKET(id, name, fields) r.push_back(Row{id, {CARDROOM_SEQ_END(CHAOS_KEY_A fields)}});
#define PACKET_NO_WRITER PACKET
#define PACKET_SHARED_ID PACKET
#include "protocol/PacketRows.h"

#include "protocol/AllPackets.def"

#include "protocol/PacketRowsEnd.h"
#define MATGO(id, name, dir, fields) r.push_back(Row{id, {CARDROOM_SEQ_END(CHAOS_MKEY_A fields)}});
#define MATGO_ORDERED(id, name, dir, fields, params) MATGO(id, name, dir, fields)
#define MATGO_BARE(id, name, dir, field) MATGO(id, name, dir, field)
#define MATGO_READ_ONLY MATGO
#define MATGO_WRITE_ONLY MATGO
#define MATGO_NO_KEYS(id, name, dir) r.push_back(Row{id, {}});
// Expands to nothing, so these lines add no row.
#define MATGO_ROOM(id, name)
#include "protocol/MatgoRows.h"

#include "protocol/MatgoPackets.def"

#include "protocol/MatgoRowsEnd.h"
        // The packets that screens read by hand, with the keys they read.
        const std::vector<std::pair<int, std::vector<Key>>> handBuilt = {
            {611,
             {{"slot", Kind::Number, 1},
              {"card1", Kind::Number, 1},
              {"card2", Kind::Number, 1},
              {"card3", Kind::Number, 1},
              {"card4", Kind::Number, 1},
              {"trace", Kind::Text, 1}}},
            {618, {{"data", Kind::Text, 1}}},
            {642, {{"slot", Kind::Number, 1}, {"card", Kind::Text, 1}}},
            {738, {{"data", Kind::Text, 1}}},
            {982, {{"sb", Kind::Number, 1}}},
            {983, {{"str", Kind::Text, 1}}},
            {1103, {{"data", Kind::Text, 1}}},
            {1105, {{"result", Kind::Number, 1}}},
            {1110, {{"slot", Kind::Number, 1}}},
            {1111, {{"slot", Kind::Number, 1}, {"reward", Kind::Number, 1}}},
            {20005, {{"data", Kind::Text, 1}, {"data2", Kind::Text, 1}}},
            {30006, {{"count", Kind::Number, 1}}},
        };
        // Appended, not merged: a number that already has a row gets a second one, and either may
        // be drawn.
        for (const auto& [id, keys] : handBuilt) r.push_back(Row{id, keys});
        return r;
    }();
    return rows;
}

}  // namespace

ChaosPackets::ChaosPackets(std::uint64_t seed) : rng(seed) {}

std::vector<int> ChaosPackets::Ids() const {
    std::vector<int> ids;
    for (const Row& r : Rows()) ids.push_back(r.id);
    // std::unique drops only neighbours that are equal, so the sort has to come first.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

QString ChaosPackets::Next(const std::vector<int>& ids) {
    // Gives 0 to n - 1, so n must be at least 1.
    auto pick = [&](int n) { return static_cast<int>(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    // One in fifty is not a packet at all.
    if (pick(50) == 0) {
        // Returned whatever `ids` holds, so a caller that limits the numbers still gets these.
        // Some are valid JSON with an unusable number: a string, one too large for an int, a
        // negative one, or the key given twice.
        static const QStringList junk = {
            QString(),
            QStringLiteral("{"),
            QStringLiteral("[]"),
            QStringLiteral("null"),
            QStringLiteral("{\"protocol\":\"12\"}"),
            QStringLiteral("{\"protocol\":1e40}"),
            QStringLiteral("{\"protocol\":-1}"),
            QString(70000, QLatin1Char('x')),
            QStringLiteral("{\"protocol\":12,\"protocol\":13}"),
        };
        return junk[pick(static_cast<int>(junk.size()))];
    }
    const Row* row = nullptr;
    const auto& rows = Rows();
    // Draws until a row fits `ids`, so each fitting row is equally likely. The limit ends the
    // search when `ids` names no known packet. If one row in a hundred fits, 1000 misses in a row
    // have a chance of about 0.00004; the result is then a null string.
    for (int tries = 0; tries < 1000 && !row; ++tries) {
        const Row& r = rows[static_cast<std::size_t>(pick(static_cast<int>(rows.size())))];
        if (ids.empty() || std::find(ids.begin(), ids.end(), r.id) != ids.end()) row = &r;
    }
    if (!row) return QString();

    // Throws 0 to 7 give edge values, such as 32768, one above the 16-bit maximum; the other four
    // of twelve give a small number from 0 to 11.
    auto number = [&]() -> QJsonValue {
        switch (pick(12)) {
            case 0:
                return -1;
            case 1:
                return std::numeric_limits<int>::max();
            case 2:
                return std::numeric_limits<int>::min();
            case 3:
                return 3.0e38;
            case 4:
                return pick(8) == 0 ? 1e300 : -1e15;  // beyond the wire's float range, the codec drops it
            case 5:
                return 0.5;
            case 6:
                return 32768;
            case 7:
                return 255;
            default:
                return pick(12);  // the in-range values that real packets carry
        }
    };
    auto text = [&]() -> QJsonValue {
        switch (pick(10)) {
            case 0:
                return QString();
            case 1:
                return QString(20000, QChar(0xAC00));
            case 2:
                return QStringLiteral("<img src=\"http://127.0.0.1:1/x.png\"><b>굵게</b>");
            case 3:
                return QStringLiteral("1,2,3,99,-5,,");
            case 4:
                return QStringLiteral("a#b#c#$d#e$#$");
            case 5:
                return QStringLiteral("%1").arg(pick(100000));
            case 6:
                // The doubled backslash makes six ordinary characters, not a NUL, and toJson
                // escapes it again so that they arrive as written. The two after them are real
                // control characters.
                return QStringLiteral("\\u0000\x01\x7f");
            default: {
                QString s;
                // Up to 11 numbers from -5 to 54, each with a comma after it: throws of 5, 0 and
                // 59 give "0,-5,54,". No numbers give an empty text.
                const int n = pick(12);
                for (int i = 0; i < n; ++i) s += QString::number(pick(60) - 5) + QLatin1Char(',');
                return s;
            }
        }
    };

    QJsonObject o;
    o.insert(QStringLiteral("protocol"), row->id);
    for (const Key& key : row->keys) {
        const QString name = QString::fromUtf8(key.name);
        // Throws 3 to 9 fall through to the switch, so about seven keys in ten keep their right
        // kind.
        const int how = pick(10);
        if (how == 0) continue;  // missing
        if (how == 1) {          // the wrong kind
            o.insert(name, key.kind == Kind::Text ? number() : text());
            continue;
        }
        if (how == 2) {
            o.insert(name, pick(2) ? QJsonValue(QJsonObject{{QStringLiteral("x"), 1}}) : QJsonValue());
            continue;
        }
        switch (key.kind) {
            case Kind::Number:
                o.insert(name, number());
                break;
            case Kind::Text:
                o.insert(name, text());
                break;
            case Kind::Numbers: {
                QJsonArray a;
                // One array in four gets a random length from none to three times the right one:
                // for 5 numbers, 0 to 15.
                const int n = pick(4) == 0 ? pick(key.length * 3 + 1) : key.length;
                for (int i = 0; i < n; ++i) a.append(number());
                o.insert(name, a);
                break;
            }
        }
    }
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

}  // namespace cardroom::test
