// One received packet: a flat JSON object read by the packet scanner's rules.
// Keys are looked up by exact name and the first of two equal keys counts.
// Values are numbers, texts, arrays of numbers, or null (null, true, false,
// an invalid number token, anything nested in braces).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cardroom {

class JsonObject {
public:
    // Why a text could not be read, for the drop log line; it never quotes
    // the text, which may hold a password.
    struct Failure {
        const char* reason = "";
        std::size_t offset = 0;
    };

    // nullopt when the text is not one object, is cut off, or holds a number
    // beyond the 32-bit float range.
    static std::optional<JsonObject> Parse(std::string_view text, Failure* failure = nullptr);

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The number under `key`: a number token or one of the strings
    // "INFINITY", "NEGINFINITY", "NaN"; nullopt when absent or not a number.
    std::optional<float> Number(std::string_view key) const;
    // The decoded text under `key` (valid UTF-8); nullopt when absent or not a string.
    std::optional<std::string> Text(std::string_view key) const;
    // The elements of the array under `key`, those that are not numbers as 0;
    // empty when absent or not an array.
    std::span<const float> Array(std::string_view key) const;
    std::size_t size() const { return members_.size(); }

    // The codec's reading rules: a present key overwrites the field with its
    // value converted by the field's kind, an absent key leaves the field; an
    // array key fills slots 0..N-1 in order and drops elements beyond N.
    void ReadInto(std::string_view key, std::int16_t& field) const;
    void ReadInto(std::string_view key, std::int32_t& field) const;
    void ReadInto(std::string_view key, float& field) const;
    void ReadInto(std::string_view key, double& field) const;
    void ReadInto(std::string_view key, std::string& field) const;
    template <std::size_t N>
    void ReadInto(std::string_view key, std::array<std::int16_t, N>& field) const {
        ReadShorts(key, field.data(), N, false);
    }
    template <std::size_t N>
    void ReadInto(std::string_view key, std::array<std::int32_t, N>& field) const {
        ReadInts(key, field.data(), N);
    }
    // A short array whose elements keep only their low 8 bits (0..255).
    template <std::size_t N>
    void ReadCut8Into(std::string_view key, std::array<std::int16_t, N>& field) const {
        ReadShorts(key, field.data(), N, true);
    }

private:
    enum class Kind : std::uint8_t { Null, Number, String, Array };
    struct Member {
        std::uint32_t keyOffset;
        std::uint32_t keyLength;
        std::uint32_t valueOffset;  // string: raw contents between the quotes; array: first element
        std::uint32_t valueLength;  // string: raw length; array: element count
        std::uint32_t keyTag;       // KeyTag of the key: most lookups compare only this
        float number;
        Kind kind;
        bool numeric;     // a number token or one of the special strings
        bool escaped;     // string contents hold a backslash or a non-ASCII byte
        bool keyDecoded;  // the key lives in keys_, not in text_
    };
    friend class JsonScanner;

    // Length and first and last bytes of a key, packed.
    static std::uint32_t KeyTag(std::string_view key) {
        if (key.empty()) return 0;
        return static_cast<std::uint32_t>(key.size()) << 16 |
               static_cast<std::uint32_t>(static_cast<unsigned char>(key.front())) << 8 |
               static_cast<unsigned char>(key.back());
    }
    const Member* Find(std::string_view key) const;
    std::string_view KeyOf(const Member& m) const;
    std::string DecodeText(const Member& m) const;
    void ReadShorts(std::string_view key, std::int16_t* out, std::size_t n, bool cut8) const;
    void ReadInts(std::string_view key, std::int32_t* out, std::size_t n) const;

    std::string text_;
    std::string keys_;
    std::vector<Member> members_;
    std::vector<float> elements_;
};

// "protocol" as a receiver reads it; 0 (which no receiver handles) when the
// key is absent or not a number.
std::uint32_t PacketNumber(const JsonObject& packet);

// Parses a received text for a receiver; an unreadable one is dropped with
// one log line giving its length and the reason, never its content.
std::optional<JsonObject> ParsePacket(std::string_view text);

}  // namespace cardroom
