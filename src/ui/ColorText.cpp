#include "ui/ColorText.h"

#include <QColor>
#include <QStringView>
#include <optional>

namespace cardroom {

namespace {

constexpr QStringView kOpen = u"<color=";
constexpr QStringView kClose = u"</color>";
constexpr QStringView kEntities[] = {u"&lt;", u"&gt;", u"&amp;"};

bool IsHex(QChar c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "#RGB", "#RRGGBB" or "#RRGGBBAA" as a colour that StyledText reads; nothing else.
std::optional<QString> ParseColor(QStringView value) {
    if (value.size() < 2 || value[0] != u'#') return std::nullopt;
    const QStringView hex = value.mid(1);
    for (QChar c : hex)
        if (!IsHex(c)) return std::nullopt;
    if (hex.size() == 3 || hex.size() == 6) return QColor(value.toString()).name(QColor::HexRgb);
    if (hex.size() == 8) {
        // Screens write the alpha last; Qt reads it first.
        return QColor(QStringLiteral("#%1%2").arg(hex.mid(6, 2), hex.mid(0, 6))).name(QColor::HexArgb);
    }
    return std::nullopt;
}

struct OpenTag {
    qsizetype length;  // of the whole tag in the source
    QString color;
};

// A colour tag starting at `at`: "<color=V>", "<color='V'>" or "<color=\"V\">".
std::optional<OpenTag> ReadOpenTag(QStringView text, qsizetype at) {
    if (!text.mid(at).startsWith(kOpen, Qt::CaseInsensitive)) return std::nullopt;
    const qsizetype start = at + kOpen.size();
    const qsizetype end = text.indexOf(u'>', start);
    if (end < 0) return std::nullopt;
    QStringView value = text.mid(start, end - start);
    if (value.size() >= 2 && (value.front() == u'\'' || value.front() == u'"') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    std::optional<QString> color = ParseColor(value);
    if (!color) return std::nullopt;
    return OpenTag{end + 1 - at, *color};
}

}  // namespace

QString ColorText::ToStyled(const QString& tagged) {
    const QStringView text(tagged);
    QString out;
    out.reserve(text.size() + 16);
    int open = 0;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'<') {
            if (auto tag = ReadOpenTag(text, i)) {
                out += QStringLiteral("<font color=\"%1\">").arg(tag->color);
                ++open;
                i += tag->length;
                continue;
            }
            if (open > 0 && text.mid(i).startsWith(kClose, Qt::CaseInsensitive)) {
                out += QStringLiteral("</font>");
                --open;
                i += kClose.size();
                continue;
            }
            out += QStringLiteral("&lt;");
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else if (c == u'&') {
            const QStringView rest = text.mid(i);
            qsizetype kept = 0;
            for (QStringView e : kEntities)
                if (rest.startsWith(e)) kept = e.size();
            if (kept > 0) {
                out += rest.left(kept);
                i += kept;
                continue;
            }
            out += QStringLiteral("&amp;");
        } else if (c == u'\n') {
            out += QStringLiteral("<br>");
        } else {
            out += c;
        }
        ++i;
    }
    while (open-- > 0) out += QStringLiteral("</font>");
    return out;
}

QString ColorText::Escape(const QString& value) {
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        if (c == u'<')
            out += QStringLiteral("&lt;");
        else if (c == u'>')
            out += QStringLiteral("&gt;");
        else if (c == u'&')
            out += QStringLiteral("&amp;");
        else
            out += c;
    }
    return out;
}

}  // namespace cardroom
