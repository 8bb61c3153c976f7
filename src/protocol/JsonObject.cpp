/*
 * Turns the text of a packet, one flat JSON object, into a list of members that can be looked up
 * by key. Parse copies the text into the object and runs JsonScanner over that copy; the scanner
 * records offsets for keys and strings, converts numbers to float at once and gathers array
 * elements in one shared list. Strings are decoded later, when a getter asks for them. Broken
 * structure or a number too large for a float rejects the whole text, while a malformed single
 * value just reads as null. ReadInto and its relatives then fill packet fields, leaving a field
 * alone when its key is absent.
 */
#include "protocol/JsonObject.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "protocol/ProtocolLog.h"
#include "protocol/WireNumber.h"

namespace cardroom {

namespace {

// The largest index value, which no position in a text can reach, so it can stand for "not found".
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// From the opening quote at `i`, the index just past the closing quote, or
// kNone when the text ends first. A backslash always takes the next byte along.
std::size_t SkipString(std::string_view s, std::size_t i, bool* escaped) {
    // Set by a byte outside ASCII as well as by a backslash, so `escaped` really means that the
    // contents must go through DecodeString, which also checks the UTF-8.
    bool any = false;
    for (++i; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"') {
            if (escaped) *escaped = any;
            return i + 1;
        }
        if (c == '\\') {
            any = true;
            ++i;
        } else if (c >= 0x80) {
            any = true;
        }
    }
    return kNone;
}

// The two failures differ in effect: an Invalid number is tolerated and reads as null, or as 0 in
// an array, while TooLarge makes the parse of the whole text fail.
enum class NumberResult { Ok, Invalid, TooLarge };

// A JSON number, also with a leading '+': nearest double, then nearest float.
NumberResult ParseNumber(std::string_view t, float& out) {
    std::size_t k = 0;
    const std::size_t n = t.size();
    bool negative = false;
    if (k < n && (t[k] == '+' || t[k] == '-')) negative = t[k++] == '-';
    const std::size_t digitsStart = k;
    std::uint64_t mantissa = 0;
    int significant = 0;
    int fractionDigits = 0;
    // Collects digits without the leading zeros. Digits past the fifteenth are counted but not
    // stored, which keeps the mantissa below 10^15, exact in a double; the count later tells
    // whether the stored mantissa is complete. "0.0012" gives mantissa 12, significant 2 and
    // fractionDigits 4.
    auto take = [&](char c) {
        const int d = c - '0';
        if (mantissa == 0 && d == 0) return;
        ++significant;
        if (significant <= 15) mantissa = mantissa * 10 + static_cast<std::uint64_t>(d);
    };
    // A leading zero stands alone, as JSON demands: "012" stops after the 0 and fails the end
    // check below.
    if (k < n && t[k] == '0') {
        ++k;
    } else if (k < n && t[k] >= '1' && t[k] <= '9') {
        while (k < n && IsDigit(t[k])) take(t[k++]);
    } else {
        return NumberResult::Invalid;
    }
    const int integerDigits = static_cast<int>(k - digitsStart);
    int firstFractionNonZero = -1;
    if (k < n && t[k] == '.') {
        const std::size_t start = ++k;
        while (k < n && IsDigit(t[k])) {
            if (firstFractionNonZero < 0 && t[k] != '0') firstFractionNonZero = static_cast<int>(k - start);
            ++fractionDigits;
            take(t[k++]);
        }
        if (k == start) return NumberResult::Invalid;
    }
    int exponent = 0;
    if (k < n && (t[k] == 'e' || t[k] == 'E')) {
        ++k;
        bool negativeExponent = false;
        if (k < n && (t[k] == '+' || t[k] == '-')) negativeExponent = t[k++] == '-';
        const std::size_t start = k;
        while (k < n && IsDigit(t[k])) {
            // Growth stops once the exponent has six digits, so a long run of digits cannot
            // overflow the int; such an exponent is far outside the double range anyway.
            if (exponent < 100000) exponent = exponent * 10 + (t[k] - '0');
            ++k;
        }
        if (k == start) return NumberResult::Invalid;
        if (negativeExponent) exponent = -exponent;
    }
    if (k != n) return NumberResult::Invalid;

    double value = 0;
    static constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                         1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // The power of ten that the mantissa still needs: "1.25e3" has mantissa 125, exponent 3 and
    // two fraction digits, so scale is 1 and the value 125 * 10.
    const int scale = exponent - fractionDigits;
    if (significant <= 15 && scale >= -22 && scale <= 22) {
        // Both operands are exact, so one operation rounds correctly.
        const auto m = static_cast<double>(mantissa);
        value = scale < 0 ? m / kPowers[-scale] : m * kPowers[scale];
    } else {
        // Starts behind the sign, because from_chars does not take a '+'; the sign is applied
        // further down for both paths.
        const auto result = std::from_chars(t.data() + digitsStart, t.data() + n, value);
        if (result.ec == std::errc::result_out_of_range) {
            // Beyond the double range: overflow when the decimal exponent is positive.
            const int magnitude = (t[digitsStart] != '0' ? integerDigits - 1 : -(firstFractionNonZero + 1)) + exponent;
            if (magnitude > 0) return NumberResult::TooLarge;
            value = 0;
        } else if (result.ec != std::errc{}) {
            return NumberResult::Invalid;
        }
    }
    // Negating at the end lets "-0" keep its sign.
    if (negative) value = -value;
    // The bound lies halfway between the largest float and 2^128. Anything below it still rounds
    // to a finite float; from there on rounding would give infinity.
    if (!(std::fabs(value) < 0x1.ffffffp127)) return NumberResult::TooLarge;
    out = wire::Narrow(value);
    return NumberResult::Ok;
}

// The strings that stand for a number on the wire (exact case, no escapes).
bool SpecialNumber(std::string_view raw, float& out) {
    if (raw == "INFINITY") {
        out = std::numeric_limits<float>::infinity();
    } else if (raw == "NEGINFINITY") {
        out = -std::numeric_limits<float>::infinity();
    } else if (raw == "NaN") {
        out = std::numeric_limits<float>::quiet_NaN();
    } else {
        return false;
    }
    return true;
}

// Lowers the case of `a` alone, so `b` has to be passed in lower case.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != b[i]) return false;
    }
    return true;
}

// Writes one to four bytes by the size of the code point: U+AC00 becomes EA B0 80. There is no
// check here, so the caller must replace surrogates first.
void AppendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr std::uint32_t kReplacement = 0xFFFD;

// Length of the well-formed UTF-8 sequence at s[i], or 0 when it is not one.
std::size_t Utf8Length(std::string_view s, std::size_t i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t length;
    // These limits apply to the second byte, where the lead bytes E0, ED, F0 and F4 allow a
    // narrower range. They shut out overlong forms, surrogates and code points above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 are left out because they could only start an overlong form of an ASCII character.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        if (b0 == 0xE0) low = 0xA0;
        if (b0 == 0xED) high = 0x9F;  // no surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        if (b0 == 0xF0) low = 0x90;
        if (b0 == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if (b < low || b > high) return 0;
        // From the third byte on the full continuation range holds again.
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Four hex digits at s[i..i+3], or -1.
int Hex4(std::string_view s, std::size_t i) {
    if (i + 4 > s.size()) return -1;
    int v = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int h = HexValue(s[i + k]);
        if (h < 0) return -1;
        v = v * 16 + h;
    }
    return v;
}

// The contents of a JSON string with escapes decoded. The result is valid
// UTF-8: a lone surrogate or a malformed byte sequence becomes U+FFFD.
void DecodeString(std::string_view raw, std::string& out) {
    out.clear();
    // A first estimate, not a limit: a malformed byte grows into the three bytes of U+FFFD.
    out.reserve(raw.size());
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (static_cast<unsigned char>(c) >= 0x80) {
            const std::size_t length = Utf8Length(raw, i);
            if (length == 0) {
                AppendUtf8(out, kReplacement);
                // Moves on by a single byte, so what follows a bad lead byte is judged afresh. E2
                // 82 41 yields two U+FFFD and then "A".
                ++i;
            } else {
                out.append(raw.data() + i, length);
                i += length;
            }
            continue;
        }
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= raw.size()) break;  // cannot happen: the scanner pairs every backslash
        const char e = raw[i + 1];
        i += 2;
        switch (e) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                const int unit = Hex4(raw, i);
                if (unit < 0) {
                    AppendUtf8(out, kReplacement);
                    break;
                }
                i += 4;
                std::uint32_t cp = static_cast<std::uint32_t>(unit);
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    const int low = (i + 1 < raw.size() && raw[i] == '\\' && raw[i + 1] == 'u') ? Hex4(raw, i + 2) : -1;
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) +
                        // 0x200 = 0x1F600. The 6 added next covers the second escape as a whole.
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
                        i += 6;
                    } else {
                        // The escape that follows, if there is one, is not consumed and gets
                        // decoded on its own in the next round.
                        cp = kReplacement;
                    }
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    cp = kReplacement;
                }
                AppendUtf8(out, cp);
                break;
            }
            default:  // '"', '\\', '/' and anything else stand for themselves
                if (static_cast<unsigned char>(e) >= 0x80) {
                    i -= 1;  // let the UTF-8 check above take the byte
                } else {
                    out += e;
                }
                break;
        }
    }
}

}  // namespace

// The single pass over a received text. Nothing recurses, so nesting depth
// costs only time, linear in the text.
class JsonScanner {
public:
    // `text` must be the object's own text_, since the recorded offsets are later applied to that
    // string.
    JsonScanner(JsonObject& object, std::string_view text) : object_(object), s_(text) {}

    // Returns null on success, otherwise a fixed reason, with i_ left near the trouble for Offset.
    const char* Run() {
        // Members keep offsets and lengths in 32 bits; a longer text could not be indexed by them.
        if (s_.size() >= std::numeric_limits<std::uint32_t>::max() / 2) return "text too long";
        i_ = SkipSpace(0);
        if (i_ >= s_.size() || s_[i_] != '{') return "not an object";
        ++i_;
        for (;;) {
            i_ = SkipSpace(i_);
            if (i_ >= s_.size()) return "cut off";
            // Checked on every round, not just the first, so both "{}" and a comma before the
            // closing brace are accepted.
            if (s_[i_] == '}') break;
            if (const char* error = Member()) return error;
            // Member succeeds only with i_ on a comma or closing brace, so this read is within the
            // text.
            if (s_[i_] == '}') break;
            ++i_;  // the comma
        }
        if (SkipSpace(i_ + 1) != s_.size()) return "text after the object";
        return nullptr;
    }
    std::size_t Offset() const { return i_; }

private:
    std::size_t SkipSpace(std::size_t i) const {
        while (i < s_.size() && IsSpace(s_[i])) ++i;
        return i;
    }

    std::size_t TrimEnd(std::size_t begin, std::size_t end) const {
        while (end > begin && IsSpace(s_[end - 1])) --end;
        return end;
    }

    // The index of the comma or brace that ends the value starting at `i`,
    // or kNone when the text ends first.
    std::size_t ValueEnd(std::size_t i) const {
        // One counter serves both kinds of bracket. Strings are jumped over as a whole, so a comma
        // or brace inside one does not end the value.
        std::size_t depth = 0;
        while (i < s_.size()) {
            const char c = s_[i];
            if (c == '"') {
                i = SkipString(s_, i, nullptr);
                if (i == kNone) return kNone;
                continue;
            }
            if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                if (depth == 0) {
                    if (c == '}') return i;
                } else {
                    --depth;
                }
            } else if (c == ',' && depth == 0) {
                return i;
            }
            ++i;
        }
        return kNone;
    }

    const char* Member() {
        if (s_[i_] != '"') return "key is not a string";
        bool escaped = false;
        const std::size_t keyEnd = SkipString(s_, i_, &escaped);
        if (keyEnd == kNone) return "cut off";
        JsonObject::Member m{};
        // Drops both quotes: a key opening at 1 with keyEnd 5 has length 5 - 1 - 2 = 2.
        const std::string_view rawKey = s_.substr(i_ + 1, keyEnd - i_ - 2);
        // `escaped` is also set for non-ASCII keys, but without a backslash these can stay in the
        // text as they are. Decoded keys need storage of their own and go to the end of keys_,
        // where keyOffset then points.
        if (escaped && rawKey.find('\\') != std::string_view::npos) {
            std::string decoded;
            DecodeString(rawKey, decoded);
            m.keyOffset = static_cast<std::uint32_t>(object_.keys_.size());
            m.keyLength = static_cast<std::uint32_t>(decoded.size());
            m.keyDecoded = true;
            object_.keys_ += decoded;
        } else {
            m.keyOffset = static_cast<std::uint32_t>(i_ + 1);
            m.keyLength = static_cast<std::uint32_t>(rawKey.size());
        }
        // KeyOf reads the offset, length and keyDecoded flag, so the tag has to be computed after
        // all three are set.
        m.keyTag = JsonObject::KeyTag(object_.KeyOf(m));
        i_ = SkipSpace(keyEnd);
        if (i_ >= s_.size()) return "cut off";
        if (s_[i_] != ':') return "no colon after a key";
        const std::size_t begin = SkipSpace(i_ + 1);
        if (QuickValue(m, begin)) {
            object_.members_.push_back(m);
            return nullptr;
        }
        const std::size_t end = ValueEnd(begin);
        if (end == kNone) return "cut off";
        // Set before Value runs: Value moves i_ back to the start of a number it rejects, and on
        // success Run needs it on the delimiter.
        i_ = end;
        if (const char* error = Value(m, begin, TrimEnd(begin, end))) return error;
        object_.members_.push_back(m);
        return nullptr;
    }

    // The common case in one step: a plain decimal integer of up to nine
    // digits followed by a comma or the closing brace. Anything else is left
    // to the general path.
    bool QuickValue(JsonObject::Member& m, std::size_t begin) {
        std::size_t i = begin;
        const bool negative = i < s_.size() && s_[i] == '-';
        if (negative) ++i;
        const std::size_t digits = i;
        std::int32_t value = 0;
        while (i < s_.size() && IsDigit(s_[i]) && i - digits < 9) value = value * 10 + (s_[i++] - '0');
        // Leading zeros such as "007" go to the general path, which treats them as malformed. So
        // does a tenth digit, which fails the delimiter test below. Until all tests have passed,
        // neither `m` nor i_ is touched.
        if (i == digits || i >= s_.size() || (s_[digits] == '0' && i - digits > 1)) return false;
        if (s_[i] != ',' && s_[i] != '}') return false;
        m.kind = JsonObject::Kind::Number;
        m.numeric = true;
        // Nine digits fit an int32, but not always a float: above 2^24 the value is rounded, so
        // 16777217 becomes 16777216.
        m.number = static_cast<float>(negative ? -value : value);
        i_ = i;
        return true;
    }

    const char* Value(JsonObject::Member& m, std::size_t begin, std::size_t end) {
        // Null is the answer for whatever is not recognised below: an empty value, a nested
        // object, true, false or a malformed token. None of these fails the parse.
        m.kind = JsonObject::Kind::Null;
        if (begin == end) return nullptr;
        const char first = s_[begin];
        if (first == '"') {
            bool escaped = false;
            const std::size_t close = SkipString(s_, begin, &escaped);
            m.kind = JsonObject::Kind::String;
            m.valueOffset = static_cast<std::uint32_t>(begin + 1);
            m.valueLength = static_cast<std::uint32_t>(close - begin - 2);
            m.escaped = escaped;
            // A string such as "NaN" stays a String for Text and at the same time answers Number
            // with its float.
            m.numeric = !escaped && SpecialNumber(s_.substr(begin + 1, m.valueLength), m.number);
            return nullptr;
        }
        if (first == '[') {
            m.kind = JsonObject::Kind::Array;
            // For an array, offset and length count entries of the shared elements_ list, not
            // bytes of the text.
            m.valueOffset = static_cast<std::uint32_t>(object_.elements_.size());
            if (const char* error = Array(begin, end)) return error;
            m.valueLength = static_cast<std::uint32_t>(object_.elements_.size() - m.valueOffset);
            return nullptr;
        }
        if (first == '{') return nullptr;
        const std::string_view token = s_.substr(begin, end - begin);
        if (EqualsNoCase(token, "true") || EqualsNoCase(token, "false") || EqualsNoCase(token, "null")) return nullptr;
        switch (ParseNumber(token, m.number)) {
            case NumberResult::Ok:
                m.kind = JsonObject::Kind::Number;
                m.numeric = true;
                return nullptr;
            case NumberResult::Invalid:
                return nullptr;
            case NumberResult::TooLarge:
                i_ = begin;
                return "number beyond the float range";
        }
        return nullptr;
    }

    // One element token [begin, end) of an array, trimmed; nested arrays and
    // objects were marked composite by the caller. Elements of the outer
    // array are stored, those of nested arrays only checked.
    const char* Element(std::size_t begin, std::size_t end, bool composite, bool store) {
        begin = SkipSpace(begin);
        end = TrimEnd(begin, end);
        // Stays 0 for an empty, composite or malformed element and for an ordinary string. It is
        // stored all the same, so that later elements keep their index: "[1,,2]" reads as 1, 0, 2.
        float value = 0;
        if (!composite && begin < end) {
            if (s_[begin] == '"') {
                const std::size_t close = SkipString(s_, begin, nullptr);
                if (close != kNone && close <= end) SpecialNumber(s_.substr(begin + 1, close - begin - 2), value);
            } else if (ParseNumber(s_.substr(begin, end - begin), value) == NumberResult::TooLarge) {
                i_ = begin;
                return "number beyond the float range";
            }
        }
        if (store) object_.elements_.push_back(value);
        return nullptr;
    }

    const char* Array(std::size_t begin, std::size_t end) {
        std::size_t depth = 1;
        std::size_t elementStart = begin + 1;
        bool composite = false;
        bool sawComma = false;
        for (std::size_t i = begin + 1; i < end; ++i) {
            const char c = s_[i];
            if (c == '"') {
                // Steps back by one because the loop's own ++i follows. The string is known to be
                // closed, as ValueEnd has already passed over it.
                i = SkipString(s_, i, nullptr) - 1;
            } else if (c == '{') {
                i = SkipObject(i, end) - 1;
                composite = true;
            } else if (c == '[') {
                ++depth;
                elementStart = i + 1;
                composite = false;
            } else if (c == ',' || c == ']' || c == '}') {
                const bool last = c != ',';
                // "[]" holds no element at all.
                const bool empty = last && !sawComma && !composite && SkipSpace(elementStart) >= i;
                // Inside a nested array nothing is stored, so an empty one may go through Element
                // without harm; the outer array then counts it as one element.
                if (!empty || depth > 1) {
                    if (const char* error = Element(elementStart, i, composite, depth == 1)) return error;
                }
                if (c == ',') {
                    if (depth == 1) sawComma = true;
                    elementStart = i + 1;
                    composite = false;
                    continue;
                }
                if (--depth == 0) return nullptr;
                // In "[1,[9,9],3]" the inner numbers are checked but not stored, and the next
                // comma adds a 0 for the inner array, giving 1, 0, 3.
                composite = true;  // the enclosing element is this nested array
            }
        }
        return nullptr;
    }

    // From an opening brace inside an array, the index just past its match
    // (counting every bracket kind), or `end`.
    std::size_t SkipObject(std::size_t i, std::size_t end) const {
        // Begins at 0 because the first character visited is the opening brace itself. Numbers
        // inside the object are passed over without the range check that nested arrays get.
        std::size_t depth = 0;
        for (; i < end; ++i) {
            const char c = s_[i];
            if (c == '"') {
                i = SkipString(s_, i, nullptr) - 1;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) return i + 1;
            }
        }
        return end;
    }

    JsonObject& object_;
    std::string_view s_;
    std::size_t i_ = 0;
};

std::optional<JsonObject> JsonObject::Parse(std::string_view text, Failure* failure) {
    JsonObject object;
    // The object owns a copy, so the caller's buffer may go away after the call. The scanner is
    // given this copy rather than `text`.
    object.text_.assign(text.data(), text.size());
    object.members_.reserve(16);
    JsonScanner scanner(object, object.text_);
    if (const char* error = scanner.Run()) {
        if (failure) *failure = Failure{error, scanner.Offset()};
        return std::nullopt;
    }
    // Members hold offsets instead of pointers, so they remain correct when the object is moved or
    // copied out.
    return object;
}

const JsonObject::Member* JsonObject::Find(std::string_view key) const {
    const std::uint32_t tag = KeyTag(key);
    for (const Member& m : members_) {
        if (m.keyTag != tag) continue;
        const char* stored = (m.keyDecoded ? keys_.data() : text_.data()) + m.keyOffset;
        // The search runs in text order and stops at the first match, so the earliest of several
        // equal keys counts.
        if (std::memcmp(stored, key.data(), key.size()) == 0) return &m;
    }
    return nullptr;
}

std::string_view JsonObject::KeyOf(const Member& m) const {
    const std::string& source = m.keyDecoded ? keys_ : text_;
    return std::string_view(source).substr(m.keyOffset, m.keyLength);
}

std::string JsonObject::DecodeText(const Member& m) const {
    const std::string_view raw = std::string_view(text_).substr(m.valueOffset, m.valueLength);
    // Text without escapes or non-ASCII bytes is copied directly; the rest is decoded anew on each
    // call.
    if (!m.escaped) return std::string(raw);
    std::string out;
    DecodeString(raw, out);
    return out;
}

std::optional<float> JsonObject::Number(std::string_view key) const {
    const Member* m = Find(key);
    // An absent key and a value that is no number look the same to the caller.
    if (!m || !m->numeric) return std::nullopt;
    return m->number;
}

std::optional<std::string> JsonObject::Text(std::string_view key) const {
    const Member* m = Find(key);
    // A number is not turned into text; the caller gets nullopt for it.
    if (!m || m->kind != Kind::String) return std::nullopt;
    return DecodeText(*m);
}

std::span<const float> JsonObject::Array(std::string_view key) const {
    const Member* m = Find(key);
    if (!m || m->kind != Kind::Array) return {};
    // A view into elements_, not a copy, so it must not be used once that list is gone.
    return std::span<const float>(elements_).subspan(m->valueOffset, m->valueLength);
}

void JsonObject::ReadInto(std::string_view key, std::int16_t& field) const {
    // Three outcomes: an absent key leaves the field's earlier value, a value that is no number
    // sets 0, and a number is converted. The other numeric overloads follow the same rule.
    if (const Member* m = Find(key)) field = m->numeric ? wire::ToShort(m->number) : 0;
}

void JsonObject::ReadInto(std::string_view key, std::int32_t& field) const {
    if (const Member* m = Find(key)) field = m->numeric ? wire::ToInt(m->number) : 0;
}

void JsonObject::ReadInto(std::string_view key, float& field) const {
    if (const Member* m = Find(key)) field = m->numeric ? m->number : 0;
}

void JsonObject::ReadInto(std::string_view key, double& field) const {
    // The number was stored as a float, so a double field gains range but no precision.
    if (const Member* m = Find(key)) field = m->numeric ? static_cast<double>(m->number) : 0;
}

void JsonObject::ReadInto(std::string_view key, std::string& field) const {
    if (const Member* m = Find(key)) {
        if (m->kind == Kind::String) {
            field = DecodeText(*m);
        } else {
            // A key that is present without a string empties the field; an absent key leaves it
            // unchanged.
            field.clear();
        }
    }
}

void JsonObject::ReadShorts(std::string_view key, std::int16_t* out, std::size_t n, bool cut8) const {
    const auto elements = Array(key);
    // Takes the shorter of the two lengths: surplus elements are ignored, and entries of `out`
    // beyond the received ones keep their values. `out` must have room for n.
    const std::size_t count = elements.size() < n ? elements.size() : n;
    for (std::size_t i = 0; i < count; ++i) out[i] = cut8 ? wire::ToCut8(elements[i]) : wire::ToShort(elements[i]);
}

void JsonObject::ReadInts(std::string_view key, std::int32_t* out, std::size_t n) const {
    const auto elements = Array(key);
    // The same rule as in ReadShorts: with n = 5 and three elements received, out[3] and out[4]
    // stay as they were.
    const std::size_t count = elements.size() < n ? elements.size() : n;
    for (std::size_t i = 0; i < count; ++i) out[i] = wire::ToInt(elements[i]);
}

std::uint32_t PacketNumber(const JsonObject& packet) {
    const auto number = packet.Number("protocol");
    // 0 stands for a packet whose "protocol" is absent or no number.
    return number ? wire::ToPacketNumber(*number) : 0;
}

std::optional<JsonObject> ParsePacket(std::string_view text) {
    // Parse fills this in on failure alone, and it is read in that case alone.
    JsonObject::Failure failure;
    auto packet = JsonObject::Parse(text, &failure);
    if (!packet) {
        ProtocolLog("Packet dropped: " + std::string(failure.reason) + " at byte " + std::to_string(failure.offset) +
                    " of " + std::to_string(text.size()));
    }
    return packet;
}

}  // namespace cardroom
