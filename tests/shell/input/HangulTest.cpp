/*
 * Feeds single keys to Hangul and compares its text with expectations built from Unicode's
 * syllable arithmetic and a separately kept keyboard layout. Type runs a blank-separated key
 * script on a fresh composer, and ExpectAll applies it to tables of scripts and results. KeysOf
 * goes the other way, from a syllable's L, V and T numbers to the keys that type it, which lets
 * one test cover the whole syllable block. A seeded random test then checks invariants where no
 * exact result is predicted.
 */
#include "shell/input/Hangul.h"
#include "shell/input/KoreanCharMaker.h"

#include <gtest/gtest.h>
#include <QHash>
#include <QStringList>
#include <random>

using namespace Qt::StringLiterals;

namespace cardroom {
namespace {

// Keys are written as typed, separated by blanks. ⌫ is backspace, ␣ a space,
// ⏎ a newline; "!x" sends x through InputNoKorea; "Clear" and "Reset" call those.
QString Type(const char* keys) {
    Hangul hangul;
    const QStringList tokens = QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts);
    for (const QString& token : tokens) {
        if (token == u"Clear") {
            hangul.Clear();
        } else if (token == u"Reset") {
            hangul.Reset();
        } else if (token.size() == 2 && token[0] == u'!') {
            hangul.InputNoKorea(token[1]);
        } else if (token == u"⌫") {
            hangul.Input(QChar(Hangul::BACKSPACE));
        } else if (token == u"␣") {
            hangul.Input(u' ');
        } else if (token == u"⏎") {
            hangul.Input(u'\n');
        } else {
            // EXPECT and not ASSERT, because gtest's fatal assertions return without a value and
            // so can't be used in a function that returns a QString.
            EXPECT_EQ(token.size(), 1) << "bad key in the fixture: " << token.toStdString();
            hangul.Input(token[0]);
        }
    }
    return hangul.Text();
}

struct Case {
    const char* keys;
    const char* text;
};

void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        // The comparison is by code unit, without normalization: a lone U+1100 and the
        // compatibility jamo U+3131 look alike but count as different.
        EXPECT_EQ(Type(c.keys).toStdU16String(), QString::fromUtf8(c.text).toStdU16String()) << "keys: " << c.keys;
    }
}

// The layout as a user knows it, written independently of the composer's
// tables: what each key types, and the parts of every compound jamo.
QHash<QChar, QChar> LayoutKeyOfJamo() {
    // The two strings run in parallel, 33 entries each: r is at the place of ㄱ and R at that of ㄲ.
    // A change to one needs the matching change in the other.
    const QString keys = u"qwertyuiopasdfghjklzxcvbnmQWERTOP"_s;
    const QString jamo = u"ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔㅁㄴㅇㄹㅎㅗㅓㅏㅣㅋㅌㅊㅍㅠㅜㅡㅃㅉㄸㄲㅆㅒㅖ"_s;
    QHash<QChar, QChar> map;
    for (qsizetype i = 0; i < keys.size(); ++i) map.insert(jamo[i], keys[i]);
    return map;
}

QString Parts(QChar jamo) {
    static const QHash<QChar, QString> compounds = {
        {u'ㅘ', u"ㅗㅏ"_s}, {u'ㅙ', u"ㅗㅐ"_s}, {u'ㅚ', u"ㅗㅣ"_s}, {u'ㅝ', u"ㅜㅓ"_s}, {u'ㅞ', u"ㅜㅔ"_s},
        {u'ㅟ', u"ㅜㅣ"_s}, {u'ㅢ', u"ㅡㅣ"_s}, {u'ㄳ', u"ㄱㅅ"_s}, {u'ㄵ', u"ㄴㅈ"_s}, {u'ㄶ', u"ㄴㅎ"_s},
        {u'ㄺ', u"ㄹㄱ"_s}, {u'ㄻ', u"ㄹㅁ"_s}, {u'ㄼ', u"ㄹㅂ"_s}, {u'ㄽ', u"ㄹㅅ"_s}, {u'ㄾ', u"ㄹㅌ"_s},
        {u'ㄿ', u"ㄹㅍ"_s}, {u'ㅀ', u"ㄹㅎ"_s}, {u'ㅄ', u"ㅂㅅ"_s}};
    // A jamo without an entry comes back as itself, so a result of size 2 marks a compound. ㄲ and
    // ㅆ are not split, since each has a shifted key of its own.
    return compounds.value(jamo, QString(jamo));
}

// Compatibility jamo in Unicode's L, V and T order.
const QString kInitials = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"_s;
// The leading blank stands for T = 0, no final, so the index is T itself: 1 is ㄱ and 27 is ㅎ.
const QString kFinals = u" ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ"_s;
QChar VowelJamo(int v) {
    // The 21 compatibility vowels lie in V order from U+314F ㅏ to U+3163 ㅣ, so an offset replaces
    // a table.
    return QChar(char16_t(0x314F + v));
}

TEST(HangulTest, JamoOrderMatchesUnicode) {
    // The compatibility jamo decompose to the conjoining ones that fix L and
    // V, and most compound finals to the final that fixes T (ㅀ and ㅄ map to
    // old initials instead); the fixture's order rests on this.
    for (int l = 0; l < 19; ++l) EXPECT_EQ(kInitials[l].decomposition(), QString(QChar(char16_t(0x1100 + l))));
    for (int v = 0; v < 21; ++v) EXPECT_EQ(VowelJamo(v).decomposition(), QString(QChar(char16_t(0x1161 + v))));
    int finalsChecked = 0;
    for (int t = 1; t < 28; ++t) {
        const QString d = kFinals[t].decomposition();
        // Eleven finals have two parts, and the range test drops the two that decompose to old
        // initials below U+11A8. The count of 9 after the loop proves that the filter didn't skip
        // the comparisons.
        if (Parts(kFinals[t]).size() == 2 && d.size() == 1 && d[0].unicode() >= 0x11A8) {
            EXPECT_EQ(d, QString(QChar(char16_t(0x11A7 + t)))) << "final " << t;
            ++finalsChecked;
        }
    }
    EXPECT_EQ(finalsChecked, 9);
}

// Three ways to key the same syllable. For 과 they are r h k, then ㄱ ㅗ ㅏ, then ㄱ ㅘ; a compound
// final is split into its parts in all three.
enum class Keys { Latin, JamoParts, JamoWholeVowel };

// The keys that type syllable S = 0xAC00 + (L * 21 + V) * 28 + T.
QString KeysOf(int l, int v, int t, Keys how) {
    static const QHash<QChar, QChar> latin = LayoutKeyOfJamo();
    QString jamo = QString(kInitials[l]) + (how == Keys::JamoWholeVowel ? QString(VowelJamo(v)) : Parts(VowelJamo(v)));
    if (t > 0) jamo += Parts(kFinals[t]);
    if (how != Keys::Latin) return jamo;
    QString keys;
    for (QChar j : jamo) keys += latin.value(j);
    return keys;
}

TEST(HangulTest, EverySyllableComesOutOfItsKeys) {
    for (Keys how : {Keys::Latin, Keys::JamoParts, Keys::JamoWholeVowel}) {
        int wrong = 0;
        for (char16_t s = 0xAC00; s <= 0xD7A3; ++s) {
            const int index = s - 0xAC00;
            // For 한, U+D55C, the index is 10588, which gives L = 18 (ㅎ), V = 0 (ㅏ) and T = 4 (ㄴ).
            const int l = index / (21 * 28), v = index % (21 * 28) / 28, t = index % 28;
            // Unicode's own composition of the conjoining jamo agrees with the arithmetic.
            QString conjoining = QString(QChar(char16_t(0x1100 + l))) + QChar(char16_t(0x1161 + v));
            if (t > 0) conjoining += QChar(char16_t(0x11A7 + t));
            ASSERT_EQ(conjoining.normalized(QString::NormalizationForm_C), QString(QChar(s)));

            const QString keys = KeysOf(l, v, t, how);
            Hangul hangul;
            for (QChar k : keys) hangul.Input(k);
            // Every mismatch is counted but only the first five are printed, because one broken
            // rule can fail for thousands of the 11172 syllables.
            if (hangul.Text() != QString(QChar(s)) && ++wrong <= 5) {
                ADD_FAILURE() << "U+" << std::hex << int(s) << " from " << keys.toStdString() << " gave "
                              << hangul.Text().toStdString();
            }
        }
        EXPECT_EQ(wrong, 0) << "key form " << int(how);
    }
}

TEST(HangulTest, LoneJamoAreConjoiningForms) {
    static const QHash<QChar, QChar> latin = LayoutKeyOfJamo();
    for (int l = 0; l < 19; ++l) {
        const QString lone(QChar(char16_t(0x1100 + l)));
        // The Latin key and the jamo itself must end in the same conjoining initial: r and ㄱ both
        // give U+1100.
        for (QChar key : {kInitials[l], latin.value(kInitials[l])}) {
            Hangul hangul;
            hangul.Input(key);
            EXPECT_EQ(hangul.Text(), lone) << "initial " << l;
        }
    }
    for (int v = 0; v < 21; ++v) {
        Hangul hangul;
        hangul.Input(VowelJamo(v));
        EXPECT_EQ(hangul.Text(), QString(QChar(char16_t(0x1161 + v)))) << "vowel " << v;
    }
}

TEST(HangulTest, WordsAndCompoundFinals) {
    // A vowel after a final takes the final's last part along as its own initial: e k f r is 닭,
    // and one more k makes it 달가. ㅃ and ㄸ can't be finals, so they open a new syllable at once. A
    // and K have no shifted jamo and act like a and k.
    ExpectAll({
        {"d k s s u d g k t p d y", "안녕하세요"},
        {"g k s r m f", "한글"},
        {"a k s g d l", "많이"},
        {"e k f r", "닭"},
        {"e k f r k", "달가"},
        {"r k q t", "값"},
        {"d k s w e k", "앉다"},
        {"ㄷ ㅏ ㄹ ㄱ", "닭"},
        {"ㄱ ㅏ ㅂ ㅅ", "값"},
        {"ㅇ ㅏ ㄴ ㅈ ㄷ ㅏ", "앉다"},
        {"r k r t", "갃"},
        {"r k r t k", "각사"},
        {"r k r t r", "갃\u1100"},
        {"r k r k", "가가"},
        {"r h r", "곡"},
        {"Q k Q", "빠\u1108"},
        {"r k E", "가\u1104"},
        {"r k E k", "가따"},
        {"A K", "마"},
        {"R k", "까"},
        {"ㅁ ㅏ", "마"},
    });
}

TEST(HangulTest, CompoundVowels) {
    // Without an initial the two vowel routes differ: h k stays two lone vowels, while ㅗ ㅐ still
    // becomes the single vowel U+116B.
    ExpectAll({
        {"r h k d", "광"},
        {"d h o", "왜"},
        {"r m l", "긔"},
        {"d n p", "웨"},
        {"ㄱ ㅗ ㅐ", "괘"},
        {"ㄱ ㅜ ㅔ", "궤"},
        {"ㄱ ㅘ ㄱ", "곽"},
        {"r h j", "고\u1165"},  // no ㅗ+ㅓ: the key runs through four steps to stand alone
        {"h k", "\u1169\u1161"},
        {"ㅗ ㅐ", "\u116B"},
        {"r k k", "가\u1161"},
    });
}

TEST(HangulTest, Backspace) {
    // Inside an open syllable a backspace undoes one part, 갃 to 각 to 가; once a space has ended the
    // syllable, it takes the whole character. When 곽 has lost its final, the vowel can still
    // change its second half, so l turns 과 into 괴.
    ExpectAll({
        {"⌫", ""},
        {"r k ⌫", "\u1100"},
        {"r k ⌫ ⌫", ""},
        {"r k ⌫ h", "고"},
        {"r h k ⌫", "고"},
        {"r m l ⌫", "그"},
        {"r k r t ⌫", "각"},
        {"r k r t ⌫ ⌫", "가"},
        {"e k f r ⌫ r", "닭"},
        {"r h k r ⌫", "과"},
        {"r h k r ⌫ l", "괴"},
        {"r h k r ⌫ k", "과"},
        {"r k ␣ ⌫", "가"},
        {"r k ␣ ⌫ ⌫", ""},
    });
}

TEST(HangulTest, NonLettersEndTheSyllable) {
    // Reset ends the syllable but keeps the text, while Clear drops the text as well. After
    // either, a vowel stands alone as U+1161.
    ExpectAll({
        {"1 a", "1\u1106"},
        {"r k ␣ r k", "가 가"},
        {"r k 1", "가1"},
        {"r k r . k", "각.\u1161"},
        {"r k ⏎ k", "가\n\u1161"},
        {"r k !1 k", "가1\u1161"},
        {"!h !k", "hk"},
        {"r k Reset k", "가\u1161"},
        {"r k Clear k", "\u1161"},
    });
}

TEST(HangulTest, OeAndWeJoinOnlyRightAfterTheirVowel) {
    // Anything between the two vowels, even a Reset that adds no text, leaves the second one alone
    // as U+1162. If ㅗ is erased first, ㅐ joins the initial that remains and gives 개.
    ExpectAll({
        {"ㅗ ␣ ㅐ", "\u1169 \u1162"},
        {"ㅜ 1 ㅔ", "\u116E1\u1166"},
        {"ㄱ ㅗ !1 ㅐ", "고1\u1162"},
        {"!h ㅐ", "h\u1162"},
        {"ㄱ ㅗ ⌫ ㅐ", "개"},
        {"ㄱ ㅗ Reset ㅐ", "고\u1162"},
        {"ㄱ ㅗ Clear ㅐ", "\u1162"},
        {"ㄱ ㅗ ㅐ ㄱ", "괙"},
        {"ㄱ ㅏ ㄱ ㅗ ㅐ", "가괘"},
    });
}

TEST(HangulTest, LettersNoStepTakesAreCopied) {
    // The same ㄳ is copied when it comes first but becomes a final after 가. Keyed whole it is also
    // erased whole: one backspace leads back to 가, where r t would need two.
    ExpectAll({
        {"ㄳ", "ㄳ"},
        {"가 k", "가\u1161"},
        {"r k 가", "가가"},
        {"r k r 가", "각가"},
        {"é r", "é\u1100"},
        {"r h λ", "고λ"},
        {"ㅗ λ ㅐ", "\u1169λ\u1162"},
        // A compound final typed as one jamo is still a final, and splits like one.
        {"r k ㄳ", "갃"},
        {"r k ㄳ k", "각사"},
        {"r k ㄳ ⌫", "가"},
    });
}

// Random keys of every kind: whatever the order, each key ends, text changes
// only at its end, and nothing but syllables, conjoining jamo and copied keys
// appears.
TEST(HangulTest, RandomKeysKeepTheTextWellFormed) {
    const QString pool =
        u"rRseEfaqQtTdwWczxvgkoiOjpuPhylnbmABCXYZㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ"
        u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣㄳㄺㅄ가é1 .\b\b\b"_s;
    const QString copied = u"ㄳㄺㅄ가é1 ."_s;
    // The seed is fixed and the pick is a plain remainder, not a standard distribution whose
    // results differ between libraries, so a failing run can be repeated.
    std::mt19937 random(7);
    for (int run = 0; run < 2000; ++run) {
        Hangul hangul;
        for (int n = 0; n < 12; ++n) {
            const QString before = hangul.Text();
            // The two numbers past the end of the pool stand for Reset and InputNoKorea.
            const int pick = int(random() % (pool.size() + 2));
            if (pick == pool.size()) {
                hangul.Reset();
            } else if (pick == pool.size() + 1) {
                hangul.InputNoKorea(u'h');
            } else {
                hangul.Input(pool[pick]);
            }
            const QString& after = hangul.Text();
            // A key may rewrite the last character, as when a vowel turns 각 into 가 and a new
            // syllable, so only the text before it has to match.
            const qsizetype kept = std::max<qsizetype>(0, before.size() - 1);
            ASSERT_EQ(after.left(kept), before.left(kept)) << before.toStdString() << " -> " << after.toStdString();
            ASSERT_LE(after.size(), before.size() + 2);
            for (QChar c : after) {
                const char16_t u = c.unicode();
                // The ranges hold the 19 initials and 21 vowels but no conjoining finals from
                // U+11A8 on: a final may appear only inside a syllable.
                const bool ok = (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0x1100 && u <= 0x1112) ||
                                (u >= 0x1161 && u <= 0x1175) || copied.contains(c) || c == u'h';
                ASSERT_TRUE(ok) << "U+" << std::hex << int(u) << " in " << after.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace cardroom
