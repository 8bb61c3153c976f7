#include "protocol/clientv2/FlatObject.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace cardroom::ClientV2 {

// Keeps the top level of the object and counts its way through anything nested.
class FlatObjectBuilder {
public:
    using json = nlohmann::json;
    explicit FlatObjectBuilder(FlatObject& out) : out_(out) {}

    bool null() { return Put(FlatObject::Null{}); }
    bool boolean(bool value) { return Put(value); }
    bool number_integer(json::number_integer_t value) { return Put(std::int64_t{value}); }
    bool number_unsigned(json::number_unsigned_t value) { return Put(std::uint64_t{value}); }
    bool number_float(json::number_float_t value, const json::string_t& token) {
        return Put(FlatObject::Float{value, token});
    }
    bool string(json::string_t& value) { return Put(FlatObject::Text{std::move(value)}); }
    bool binary(json::binary_t&) { return false; }
    bool key(json::string_t& key) {
        if (depth_ == 1) key_ = std::move(key);
        return true;
    }
    bool start_object(std::size_t) { return Open(); }
    bool start_array(std::size_t) { return depth_ > 0 && Open(); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // A value outside any object means the text is not an object.
    bool Put(FlatObject::Value value) {
        if (depth_ == 0) return false;
        if (depth_ == 1) out_.values_.insert_or_assign(key_, std::move(value));
        return true;
    }
    bool Open() {
        if (depth_ == 1) out_.values_.insert_or_assign(key_, FlatObject::Container{});
        ++depth_;
        return true;
    }
    bool Close() {
        --depth_;
        return true;
    }

    FlatObject& out_;
    std::size_t depth_ = 0;
    std::string key_;
};

std::optional<FlatObject> FlatObject::Parse(std::string_view text) {
    FlatObject object;
    FlatObjectBuilder builder(object);
    if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return object;
}

const FlatObject::Value* FlatObject::Find(std::string_view key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

namespace {

template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

// Nearest integer, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4).
double RoundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

// A text holding an integer: an optional sign and decimal digits, nothing else.
std::optional<std::int64_t> ParseIntegerText(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) text.remove_prefix(1);
    if (text.empty() || (plus && text.front() == '-')) return std::nullopt;
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A text holding a number with a point as the decimal separator, or one of the
// words the writer uses for the values that JSON has no number for.
std::optional<double> ParseNumberText(std::string_view text) {
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    // from_chars also takes "inf" and "nan" in any case: accept only digits, a
    // sign, a point and an exponent.
    std::size_t i = (!text.empty() && text[0] == '-') ? 1 : 0;
    std::size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        std::size_t exponent = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i, ++exponent;
        if (exponent == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
bool FitInteger(double rounded, T& out) {
    // Compared as doubles before any conversion: out of range (NaN too) fails.
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<T>::max())))
        return false;
    out = static_cast<T>(rounded);
    return true;
}

template <class T>
bool FitInteger(std::int64_t value, T& out) {
    if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max()) return false;
    out = static_cast<T>(value);
    return true;
}

template <class T>
bool ConvertInteger(const FlatObject::Value& value, T& out) {
    return std::visit(Overload{
                          [&](FlatObject::Null) {
                              out = 0;
                              return true;
                          },
                          [&](bool b) {
                              out = b ? 1 : 0;
                              return true;
                          },
                          [&](std::int64_t i) { return FitInteger(i, out); },
                          [&](std::uint64_t u) {
                              return u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()) &&
                                     FitInteger(static_cast<std::int64_t>(u), out);
                          },
                          [&](const FlatObject::Float& f) { return FitInteger(RoundHalfEven(f.value), out); },
                          [&](const FlatObject::Text& t) {
                              auto parsed = ParseIntegerText(t.text);
                              return parsed && FitInteger(*parsed, out);
                          },
                          [&](FlatObject::Container) { return false; },
                      },
                      value);
}

}  // namespace

bool ConvertValue(const FlatObject::Value& value, Short& out) {
    return ConvertInteger(value, out);
}

bool ConvertValue(const FlatObject::Value& value, Int& out) {
    return ConvertInteger(value, out);
}

bool ConvertValue(const FlatObject::Value& value, Double& out) {
    std::optional<double> result =
        std::visit(Overload{
                       [](FlatObject::Null) -> std::optional<double> { return 0.0; },
                       [](bool b) -> std::optional<double> { return b ? 1.0 : 0.0; },
                       [](std::int64_t i) -> std::optional<double> { return static_cast<double>(i); },
                       [](std::uint64_t u) -> std::optional<double> { return static_cast<double>(u); },
                       [](const FlatObject::Float& f) -> std::optional<double> { return f.value; },
                       [](const FlatObject::Text& t) { return ParseNumberText(t.text); },
                       [](FlatObject::Container) -> std::optional<double> { return std::nullopt; },
                   },
                   value);
    if (!result) return false;
    out = *result;
    return true;
}

bool ConvertValue(const FlatObject::Value& value, String& out) {
    return std::visit(Overload{
                          [&](FlatObject::Null) {
                              out.reset();
                              return true;
                          },
                          [&](bool b) {
                              out = b ? "true" : "false";
                              return true;
                          },
                          [&](std::int64_t i) {
                              out = std::to_string(i);
                              return true;
                          },
                          [&](std::uint64_t u) {
                              out = std::to_string(u);
                              return true;
                          },
                          [&](const FlatObject::Float& f) {
                              out = f.token;
                              return true;
                          },
                          [&](const FlatObject::Text& t) {
                              out = t.text;
                              return true;
                          },
                          [&](FlatObject::Container) { return false; },
                      },
                      value);
}

}  // namespace cardroom::ClientV2
