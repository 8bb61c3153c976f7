// The jamo and key tables of the two-set Korean keyboard and the Hangul
// syllable arithmetic. Every index is in Unicode's order: L for the 19
// initials, V for the 21 vowels, T for the 28 finals (0 for none).
#pragma once

#include <QChar>
#include <QStringView>
#include <array>
#include <string_view>

namespace cardroom {

class KoreanCharMaker {
public:
    KoreanCharMaker() = delete;

    static constexpr char16_t BASE_CODE = 44032;  // U+AC00, the first syllable
    static constexpr char16_t BASE_INIT = 4352;   // U+1100, the first conjoining initial
    static constexpr char16_t BASE_VOWEL = 4449;  // U+1161, the first conjoining vowel

    // Capitals that type the same jamo with and without shift, and those jamo.
    static constexpr std::u16string_view nonshiftkey_str = u"ABCDFGHIJKLMNSUVXYZ";
    static constexpr std::u16string_view nonshiftkey_kstr = u"ㅁㅠㅊㅇㄹㅎㅗㅑㅓㅏㅣㅡㅜㄴㅕㅍㅌㅛㅋ";

    // Initials by L, as keys and as jamo.
    static constexpr std::u16string_view chostring = u"rRseEfaqQtTdwWczxvg";
    static constexpr std::u16string_view chostring_k = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";

    // Vowels by V; a compound vowel's keys are those of its two parts.
    static constexpr std::array<std::u16string_view, 21> jungstrs = {u"k",  u"o",  u"i",  u"O",  u"j",  u"p",  u"u",
                                                                     u"P",  u"h",  u"hk", u"ho", u"hl", u"y",  u"n",
                                                                     u"nj", u"np", u"nl", u"b",  u"m",  u"ml", u"l"};
    static constexpr std::array<std::u16string_view, 21> jungstrs_k = {u"ㅏ", u"ㅐ", u"ㅑ", u"ㅒ", u"ㅓ", u"ㅔ", u"ㅕ",
                                                                       u"ㅖ", u"ㅗ", u"ㅘ", u"ㅙ", u"ㅚ", u"ㅛ", u"ㅜ",
                                                                       u"ㅝ", u"ㅞ", u"ㅟ", u"ㅠ", u"ㅡ", u"ㅢ", u"ㅣ"};

    // Finals by T; position 0 is "no final" and holds the empty text.
    static constexpr std::array<std::u16string_view, 28> jongstrs = {
        u"",   u"r",  u"R", u"rt", u"s",  u"sw", u"sg", u"e", u"f", u"fr", u"fa", u"fq", u"ft", u"fx",
        u"fv", u"fg", u"a", u"q",  u"qt", u"t",  u"T",  u"d", u"w", u"c",  u"z",  u"x",  u"v",  u"g"};
    static constexpr std::array<std::u16string_view, 28> jongstrs_k = {
        u"",   u"ㄱ", u"ㄲ", u"ㄳ", u"ㄴ", u"ㄵ", u"ㄶ", u"ㄷ", u"ㄹ", u"ㄺ", u"ㄻ", u"ㄼ", u"ㄽ", u"ㄾ",
        u"ㄿ", u"ㅀ", u"ㅁ", u"ㅂ", u"ㅄ", u"ㅅ", u"ㅆ", u"ㅇ", u"ㅈ", u"ㅊ", u"ㅋ", u"ㅌ", u"ㅍ", u"ㅎ"};

    // The layout's 30 unshifted keys and what each types, position for position.
    static constexpr std::u16string_view layout_keys = u"qwertyuiopasdfghjkl;zxcvbnm,./";
    static constexpr std::u16string_view layout_types = u"ㅂㅈㄷㄱㅅㅛㅕㅑㅐㅔㅁㄴㅇㄹㅎㅗㅓㅏㅣ;ㅋㅌㅊㅍㅠㅜㅡ,./";

    // A capital of nonshiftkey_str becomes its small letter, a jamo of
    // nonshiftkey_kstr the small letter of the capital at its position;
    // anything else is returned unchanged.
    static QChar NonShiftKeyToLower(QChar ch);
    // What a layout key types, else `ch` itself.
    static QChar LayoutJamo(QChar ch);
    // The layout key that types jamo `ch`, else `ch` itself.
    static QChar LayoutKey(QChar ch);

    // Index look-ups: by key text first, then by jamo text; -1 when absent.
    static int GetInitSoundCode(QChar ch);
    static int GetVowelCode(QStringView str);
    static int GetVowelCode(QChar ch);
    static int GetFinalConsonantCode(QStringView str);
    static int GetFinalConsonantCode(QChar ch);

    // The syllable of L, V and T; a negative T counts as no final.
    static QChar GetCompleteChar(int init_sound, int vowel, int final_conso);
    // A lone initial or vowel, as a conjoining jamo.
    static QChar GetSingleJa(int value);
    static QChar GetSingleVowel(int value);

    // ㅗ, ㅜ and ㅡ take a second vowel; ㄱ, ㄴ, ㄹ and ㅂ a second final.
    static bool EnableDoubleVowel(int code);
    static bool EnableDoubleVowel(QChar ch);
    static bool EnableDoubleFinalConsonant(int code);
    static bool EnableDoubleFinalConsonant(QChar ch);

    static bool IsInitSound(QChar ch);
    static bool IsVowel(QStringView str);
    static bool IsFinalConsonant(QChar ch);
    static bool IsCharKey(QChar ch);
};

}  // namespace cardroom
