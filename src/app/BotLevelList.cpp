/*
 * Turns a comma-separated selection into catalogue indices, and an index back into its name. Parse
 * cuts the text at commas, expands each part through ParseLevel and ParseNumber into a local list,
 * and hands that over only once the whole text has passed, so a failure leaves the caller's list
 * untouched.
 */
#include "app/BotLevelList.h"

#include <algorithm>
#include <charconv>

namespace gb {

namespace {

// The number must fill the whole string, so "5x" and an empty string fail; out is written only on
// success.
bool ParseNumber(const std::string& s, int lo, int hi, int* out) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || v < lo || v > hi)
        return false;
    *out = v;
    return true;
}

// "3-5" gives (3 - 1) * 20 + (5 - 1) = 44.
bool ParseLevel(const std::string& s, int* index) {
    const auto dash = s.find('-');
    if (dash == std::string::npos) return false;
    int area = 0, level = 0;
    if (!ParseNumber(s.substr(0, dash), 1, BotLevelList::kAreas, &area) ||
        !ParseNumber(s.substr(dash + 1), 1, BotLevelList::kLevelsPerArea, &level))
        return false;
    *index = (area - 1) * BotLevelList::kLevelsPerArea + (level - 1);
    return true;
}

}  // namespace

bool BotLevelList::Parse(const std::string& text, std::vector<int>* out, std::string* error) {
    std::vector<int> picked;
    size_t start = 0;
    // The <= lets empty text or a trailing comma yield a last empty part, which is then refused.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        const std::string part = text.substr(start, comma - start);
        start = comma + 1;
        if (part == "all") {
            for (int i = 0; i < kAreas * kLevelsPerArea; ++i) picked.push_back(i);
            continue;
        }
        const auto dots = part.find("..");
        int first = 0, last = 0;
        // A single level becomes a range of one: the comma expression copies first into last once
        // parsing succeeds.
        const bool ok = dots == std::string::npos ? ParseLevel(part, &first) && (last = first, true)
                                                  : ParseLevel(part.substr(0, dots), &first) &&
                                                        ParseLevel(part.substr(dots + 2), &last);
        if (!ok) {
            *error = "'" + part + "' is not a level (A-L, area 1..10, level 1..20), a range " +
                     "A-L..A-L or all";
            return false;
        }
        if (last < first) {
            *error = "range '" + part + "' runs backwards";
            return false;
        }
        for (int i = first; i <= last; ++i) picked.push_back(i);
    }
    // Parts may overlap, and unique drops only neighbouring repeats, hence the sort:
    // "1-1..1-3,1-2" gathers 0, 1, 2, 1 and leaves 0, 1, 2.
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    *out = std::move(picked);
    return true;
}

std::string BotLevelList::Name(int index) {
    return std::to_string(index / kLevelsPerArea + 1) + "-" +
           std::to_string(index % kLevelsPerArea + 1);
}

}  // namespace gb
