// The ways a broken site answers a page: nothing, garbage, an error page,
// far too many records, records cut short. Fixed, so that a failure repeats.
#pragma once

#include <QRandomGenerator>
#include <string>
#include <vector>

namespace cardroom::test {

struct Broken {
    const char* name;
    int status;
    std::string body;
};

inline std::string Repeat(const std::string& piece, int times) {
    std::string s;
    s.reserve(piece.size() * static_cast<std::size_t>(times));
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

inline const std::vector<Broken>& BrokenReplies() {
    static const std::vector<Broken> replies = [] {
        QRandomGenerator rng(20261229);
        std::string garbage(4096, '\0');
        for (char& c : garbage) c = static_cast<char>(rng.bounded(256));
        return std::vector<Broken>{
            {"nothing", 200, ""},
            {"garbage", 200, garbage},
            {"error page", 500, "<html><head><title>500</title></head><body><h1>Server Error</h1></body></html>"},
            {"too many records", 200,
             Repeat("1#<b>제목</b>#2026-12-29#99999999999999999999#-5#1,000#$", 3000) + Repeat("7|x|9|,|", 2000)},
            {"records cut short", 200, "1#$#$2#$3#a#$-1$#$##$$"},
        };
    }();
    return replies;
}

}  // namespace cardroom::test
