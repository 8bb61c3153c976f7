/*
 * Turns operator text into either Qt StyledText or one plain line, in a single pass over the
 * source. At each less-than sign Convert asks ReadTag for a known tag; a hit is rewritten or
 * dropped, and a miss is treated as ordinary text, character by character. The list of open kinds
 * works as a stack that keeps the styled output properly nested.
 */
#include "account/notices/OperatorText.h"

#include <QColor>
#include <QList>
#include <QStringView>
#include <optional>

namespace cardroom {
namespace {

enum class Kind { Bold, Color };

// `kind` has no meaning for a Break, and `color` is filled only for an opening colour tag.
struct Tag {
    enum { Open, Close, Break } what;
    Kind kind = Kind::Bold;
    QString color;     // an opening colour tag's colour, as StyledText reads it
    qsizetype length;  // of the tag in the source
};

// Reduces a colour to the form #rrggbb, so none of the source's own characters reach the attribute
// Convert writes. Both a quoted #F00 and the name red become #ff0000; anything else gives nullopt,
// and the tag then shows as written.
std::optional<QString> ReadColor(QStringView value) {
    if (value.size() >= 2 && (value.front() == u'\'' || value.front() == u'"') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    if (value.isEmpty() || value.size() > 20) return std::nullopt;
    if (value[0] == u'#') {
        // The sizes include the # sign: 3 or 6 digits follow it.
        if (value.size() != 4 && value.size() != 7) return std::nullopt;
        for (QChar c : value.mid(1))
            if (!c.isDigit() && !(c.toLower() >= u'a' && c.toLower() <= u'f')) return std::nullopt;
    } else {
        for (QChar c : value)
            if (!(c.toLower() >= u'a' && c.toLower() <= u'z')) return std::nullopt;
    }
    const QColor color = QColor::fromString(value);
    if (!color.isValid()) return std::nullopt;
    return color.name(QColor::HexRgb);
}

// The tag that starts at `at` (a '<'), when it is one of those taken.
std::optional<Tag> ReadTag(QStringView text, qsizetype at) {
    const qsizetype end = text.indexOf(u'>', at);
    // A closing sign more than 40 characters on does not count, so a lone less-than sign in
    // running text stays text.
    if (end < 0 || end - at > 40) return std::nullopt;
    const QString inner = text.mid(at + 1, end - at - 1).toString().toLower();
    const qsizetype length = end + 1 - at;
    if (inner == u"b") return Tag{Tag::Open, Kind::Bold, {}, length};
    if (inner == u"/b") return Tag{Tag::Close, Kind::Bold, {}, length};
    if (inner == u"br" || inner == u"br/" || inner == u"br /") return Tag{Tag::Break, Kind::Bold, {}, length};
    if (inner == u"/color" || inner == u"/font") return Tag{Tag::Close, Kind::Color, {}, length};
    QStringView value;
    // Lower-casing served only the comparison; the value is cut from the source at the prefix's
    // length, 6 or 11.
    const QStringView source = text.mid(at + 1, end - at - 1);
    if (inner.startsWith(u"color="))
        value = source.mid(6);
    else if (inner.startsWith(u"font color="))
        value = source.mid(11);
    else
        return std::nullopt;
    const auto color = ReadColor(value.trimmed());
    if (!color) return std::nullopt;
    return Tag{Tag::Open, Kind::Color, *color, length};
}

QString Closing(Kind kind) {
    return kind == Kind::Bold ? QStringLiteral("</b>") : QStringLiteral("</font>");
}

QString Convert(const QString& source, bool styled) {
    const QStringView text(source);
    QString out;
    QList<Kind> open;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        if (c == u'<') {
            if (const auto tag = ReadTag(text, i)) {
                // A closing tag counts only when its kind is open; otherwise it falls through and
                // is written out as text.
                const bool closesOpen = tag->what == Tag::Close && open.contains(tag->kind);
                if (tag->what != Tag::Close || closesOpen) {
                    i += tag->length;
                    if (tag->what == Tag::Break) {
                        out += styled ? QStringLiteral("<br>") : QStringLiteral(" ");
                    } else if (tag->what == Tag::Open) {
                        open.append(tag->kind);
                        if (styled)
                            out += tag->kind == Kind::Bold ? QStringLiteral("<b>")
                                                           : QStringLiteral("<font color=\"%1\">").arg(tag->color);
                    } else {
                        // Close everything opened after it as well, so the result stays well formed.
                        while (!open.isEmpty()) {
                            const Kind k = open.takeLast();
                            // With bold opened and then a colour, a closing bold ends the colour
                            // first and then the bold. A closing colour after that finds nothing
                            // open and shows as written.
                            if (styled) out += Closing(k);
                            if (k == tag->kind) break;
                        }
                    }
                    continue;
                }
            }
        }
        if (!styled) {
            out += c == u'\n' ? QChar(u' ') : c;
        } else if (c == u'<') {
            out += QStringLiteral("&lt;");
        } else if (c == u'>') {
            out += QStringLiteral("&gt;");
        } else if (c == u'&') {
            out += QStringLiteral("&amp;");
        } else if (c == u'\n') {
            // Carriage returns are dropped below, so a Windows line end gives one break, not two.
            out += QStringLiteral("<br>");
        } else if (c != u'\r') {
            out += c;
        }
        ++i;
    }
    // Plain output holds no opening tags, so there is nothing to close.
    if (styled)
        while (!open.isEmpty()) out += Closing(open.takeLast());
    return out;
}

}  // namespace

QString OperatorStyled(const QString& text) {
    return Convert(text, true);
}

QString OperatorPlain(const QString& text) {
    // Runs of blanks shrink to one and the ends are trimmed, so a break tag followed by a line end
    // leaves a single blank.
    return Convert(text, false).simplified();
}

}  // namespace cardroom
