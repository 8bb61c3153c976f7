#include "account/common/Records.h"

#include <limits>

namespace cardroom {

QStringList SplitRecords(const QString& reply, QChar separator) {
    QStringList pieces = reply.split(separator);
    pieces.removeLast();  // the piece after the last separator, or the whole reply
    return pieces;
}

std::optional<QString> ReplyFields::Text(int index) const {
    if (index < 0 || index >= parts_.size()) return std::nullopt;
    return parts_[index];
}

std::optional<int> ReplyFields::Int(int index) const {
    const auto t = Text(index);
    return t ? ReadWhole(*t) : std::nullopt;
}

std::optional<int> ReadWhole(QStringView text) {
    if (text.isEmpty() || text.size() > 11) return std::nullopt;
    qint64 value = 0;
    int i = 0;
    const bool negative = text[0] == QLatin1Char('-');
    if (negative) ++i;
    if (i == text.size()) return std::nullopt;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return int(value);
}

QString WithoutCommas(QString text) {
    return text.remove(QLatin1Char(','));
}

std::optional<int> ReadCommaAmount(const QString& text) {
    return ReadWhole(WithoutCommas(text));
}

QString GroupDigits(qint64 amount) {
    const QString digits = QString::number(amount < 0 ? -amount : amount);
    QString grouped;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += QLatin1Char(',');
        grouped += digits[i];
    }
    return amount < 0 ? QLatin1Char('-') + grouped : grouped;
}

}  // namespace cardroom
