/*
 * Checks ColorText from two sides. A table pairs tagged input with the exact styled text ToStyled
 * must give, and a second test puts hostile values through Escape and then ToStyled, as a nickname
 * placed in a coloured message would go. Both pass the result to Render, a small reader that
 * strips the expected tags, decodes the entities and reports any markup left over. The table thus
 * pins the exact output, while Render pins what a reader would see.
 */
#include "ui/ColorText.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

namespace cardroom {
namespace {

// What a reader sees, and whether anything but our own tags is markup:
// after taking out <font color="#..."> and </font> and <br>, no '<' or '>'
// may be left and every '&' must start one of the three entities.
struct Rendered {
    QString visible;
    bool onlyOurMarkup = true;
    int fonts = 0;
};

// Works by removal: line breaks become newlines, the known tags go, and any angle bracket still
// there must be foreign markup. The pattern takes lowercase hex of six or eight digits, so a
// colour written any other way also counts as foreign.
Rendered Render(const QString& styled) {
    static const QRegularExpression tag(QStringLiteral(R"(<font color="#[0-9a-f]{6}([0-9a-f]{2})?">|</font>|<br>)"));
    Rendered r;
    QString rest = styled;
    r.fonts = int(rest.count(QStringLiteral("<font ")));
    rest.replace(QStringLiteral("<br>"), QStringLiteral("\n"));
    rest.remove(tag);
    if (rest.contains(u'<') || rest.contains(u'>')) r.onlyOurMarkup = false;
    static const QRegularExpression bareAmp(QStringLiteral("&(?!lt;|gt;|amp;)"));
    if (rest.contains(bareAmp)) r.onlyOurMarkup = false;
    rest.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    rest.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    // Decoded last, so that "&amp;lt;" shows as the text "&lt;". Decoded first, it would turn into
    // "&lt;" and then wrongly into "<".
    rest.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    r.visible = rest;
    return r;
}

struct Case {
    const char* name;
    const char* tagged;
    const char* styled;
};

// Colours come out as lowercase long hex with alpha in front: #F0a doubles to #ff00aa, and
// #FF000080 becomes #80ff0000. Input that is no valid tag must survive as escaped text, not
// vanish.
const Case kCases[] = {
    {"plain", "보유 머니 1,000", "보유 머니 1,000"},
    {"one run", "<color=#FEF2B6>Min</color> 100", "<font color=\"#fef2b6\">Min</font> 100"},
    {"single quotes", "<color='#ff0000'>◆</color>", "<font color=\"#ff0000\">◆</font>"},
    {"double quotes", "<color=\"#00ff00\">x</color>", "<font color=\"#00ff00\">x</font>"},
    {"short #RGB", "<color=#F0a>x</color>", "<font color=\"#ff00aa\">x</font>"},
    {"alpha written last", "<color=#FF000080>x</color>", "<font color=\"#80ff0000\">x</font>"},
    {"uppercase tags", "<COLOR=#ABCDEF>x</Color>", "<font color=\"#abcdef\">x</font>"},
    {"nested", "<color=#111>a<color=#222>b</color>c</color>",
     "<font color=\"#111111\">a<font color=\"#222222\">b</font>c</font>"},
    {"unclosed closes at the end", "<color=#fff>a<color=#000>b",
     "<font color=\"#ffffff\">a<font color=\"#000000\">b</font></font>"},
    {"close with nothing open", "a</color>b", "a&lt;/color&gt;b"},
    {"extra close after a run", "<color=#fff>a</color></color>", "<font color=\"#ffffff\">a</font>&lt;/color&gt;"},
    {"named colour is not a tag", "<color=red>x</color>", "&lt;color=red&gt;x&lt;/color&gt;"},
    {"wrong length", "<color=#12345>x", "&lt;color=#12345&gt;x"},
    {"not hex", "<color=#ggg>x", "&lt;color=#ggg&gt;x"},
    {"attribute smuggled in the value", "<color=#fff onclick=x>y", "&lt;color=#fff onclick=x&gt;y"},
    {"quote smuggled in the value", "<color=#fff\" size=\"9>y", "&lt;color=#fff\" size=\"9&gt;y"},
    {"mismatched quotes", "<color='#fff\">y", "&lt;color='#fff\"&gt;y"},
    {"tag never ends", "<color=#fff", "&lt;color=#fff"},
    {"other markup", "<b>굵게</b><img src=x>", "&lt;b&gt;굵게&lt;/b&gt;&lt;img src=x&gt;"},
    {"stray brackets", "a > b < c", "a &gt; b &lt; c"},
    {"bare ampersand", "A&B &nbsp; &#60;", "A&amp;B &amp;nbsp; &amp;#60;"},
    {"escaped characters stay", "&lt;b&gt; &amp;", "&lt;b&gt; &amp;"},
    {"line break", "첫 줄\n둘째 줄", "첫 줄<br>둘째 줄"},
    {"empty", "", ""},
};

TEST(ColorTextTest, TurnsColourTagsIntoStyledTextAndEscapesTheRest) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString styled = ColorText::ToStyled(QString::fromUtf8(c.tagged));
        EXPECT_EQ(styled, QString::fromUtf8(c.styled));
        EXPECT_TRUE(Render(styled).onlyOurMarkup) << qPrintable(styled);
    }
}

TEST(ColorTextTest, AnEscapedValueShowsAsWrittenAndFormsNoTag) {
    const char* values[] = {
        "<color=#f00>해커</color>",
        "</color><color=#000>",
        "</font><img src=\"x\">",
        "&lt;b&gt;",
        "&amp;&",
        "a<b>c",
        "<color='#fff'",
        ">>><<<",
        "평범한 닉네임",
    };
    for (const char* v : values) {
        SCOPED_TRACE(v);
        const QString value = QString::fromUtf8(v);
        const QString tagged = QStringLiteral("<color=#7fd3ff>%1</color> 님").arg(ColorText::Escape(value));
        const Rendered r = Render(ColorText::ToStyled(tagged));
        EXPECT_TRUE(r.onlyOurMarkup);
        // The one run is the test's own. Unescaped, "</color><color=#000>" would close it and open
        // a second, giving 2.
        EXPECT_EQ(r.fonts, 1);
        EXPECT_EQ(r.visible, value + QStringLiteral(" 님"));
    }
}

}  // namespace
}  // namespace cardroom
