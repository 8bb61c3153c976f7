/*
 * Turns pieces of text into numbers by a strict scan, so that text with anything extra is absent
 * rather than half read. ReadWhole and ReadAmount trim, walk an index over the characters they
 * accept and succeed only if it reaches the end. Fields fetches a piece by position and passes it
 * to them, so a missing piece and a malformed one both come back as nullopt.
 */
#include "shell/records/Fields.h"

#include <limits>

namespace cardroom {
namespace {

// Digits from `i` to the end as a magnitude; nullopt when there are none,
// when another character comes first, or when it overflows `limit`.
std::optional<qint64> Digits(QStringView text, qsizetype& i, qint64 limit) {
    const qsizetype start = i;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9') break;
        value = value * 10 + (c.unicode() - u'0');
        // Checked after each digit: with limits near 2^31, the 64-bit value is caught long before
        // it could overflow itself.
        if (value > limit) return std::nullopt;
    }
    if (i == start) return std::nullopt;
    return value;
}

}  // namespace

std::optional<int> ReadWhole(QStringView text) {
    text = text.trimmed();
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (negative) ++i;
    // The negative range is one longer: "-2147483648" is read, "2147483648" is not.
    const qint64 limit = negative ? -qint64(std::numeric_limits<int>::min()) : std::numeric_limits<int>::max();
    const auto value = Digits(text, i, limit);
    if (!value || i != text.size()) return std::nullopt;
    return int(negative ? -*value : *value);
}

std::optional<double> ReadAmount(QStringView text) {
    text = text.trimmed();
    qsizetype i = 0;
    if (!text.isEmpty() && text[0] == u'-') ++i;
    const qsizetype wholeStart = i;
    while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
    if (i == wholeStart) return std::nullopt;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype fractionStart = ++i;
        while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') ++i;
        if (i == fractionStart) return std::nullopt;
    }
    if (i != text.size() || i > 40) return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// An empty piece is present as text, though Int and Amount answer nullopt for it.
std::optional<QString> Fields::Text(int i) const {
    if (i < 0 || i >= pieces_.size()) return std::nullopt;
    return pieces_[i];
}

std::optional<int> Fields::Int(int i) const {
    const auto t = Text(i);
    return t ? ReadWhole(*t) : std::nullopt;
}

std::optional<double> Fields::Amount(int i) const {
    const auto t = Text(i);
    return t ? ReadAmount(*t) : std::nullopt;
}

QStringList ClosedRecords(const QString& reply, QChar separator) {
    QStringList pieces = reply.split(separator);
    pieces.removeLast();  // split always yields at least one piece
    return pieces;
}

QStringList ClosedRecords(const QString& reply, const QString& separator) {
    QStringList pieces = reply.split(separator);
    pieces.removeLast();
    return pieces;
}

}  // namespace cardroom
