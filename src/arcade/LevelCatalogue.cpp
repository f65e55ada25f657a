/*
 * Builds the list of arcade levels from compact text grids and short tables of exceptions.
 * LevelCatalogue walks areas and levels in order and calls MakeLevel for each; MakeLevel cuts the
 * level's cell out of every grid with Cell, turns it into numbers with Decimal or SplitNumbers,
 * and takes the sparse fields from Lookup. The helpers share no state and report no errors, so a
 * row with a missing or misplaced cell gives wrong values silently.
 */
#include "arcade/LevelCatalogue.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace gb {

namespace {

// Rows are level numbers 1..20, columns areas 1..10, as the design table lays them out.

// levelType digit, then the paddle-limit pair: A (17, 20), B (20, 18), C (26, 17), D (36, 13),
// E (38, 11). Every level carries a pair, also where its type leaves the paddles free.
constexpr const char* kTypeGrid[20] = {
    "1A 1A 1A 1A 1A 1A 1A 1A 1A 0E", "1B 1B 1B 1B 1B 1B 1C 1C 1B 0B",
    "1C 0C 1C 3C 0C 0C 3C 0C 1C 0C", "3C 1C 0C 0C 0C 0C 0C 2C 0C 1C",
    "1D 1E 1E 0C 0C 1C 0C 1C 0C 2C", "1C 3C 0C 0C 1C 0C 0C 0C 0C 1E",
    "1C 0B 0B 0B 0B 1C 1E 0B 2B 0B", "3C 0C 3C 1C 1E 0E 1C 1E 0E 0E",
    "1C 0C 0C 0C 0C 1E 0E 2C 1C 0C", "0C 2C 1E 1D 3C 0C 0C 0C 1C 1C",
    "0C 0C 0C 0C 0C 1C 1C 0C 0C 1C", "1B 0B 1C 0C 0C 2C 0C 1C 0C 1C",
    "1B 1E 1C 0B 1C 0C 1C 0E 1E 1B", "1B 0B 0B 2B 2B 2B 2B 1C 0C 2C",
    "1D 1C 2C 1C 0C 0C 0C 0C 1C 1C", "2C 3C 1C 0C 1E 1C 0C 1C 2C 2C",
    "0C 0C 0C 0C 0C 0C 0C 0C 0C 0C", "0C 0C 1E 0E 0E 0E 0E 2C 0C 1C",
    "2C 1C 3C 0C 0C 0C 1E 0C 0C 0C", "0C 2C 0C 0C 0C 0C 0C 0C 1C 0C",
};

// rings; on lights levels "rings/lightRings".
constexpr const char* kRingGrid[20] = {
    "5 5 10 10 6 5 6 5 5 1",        "9 9 5 9 7 9 4 8 8 14",
    "10 10 8 9/2 7 13 7/2 10 9 8",  "7/2 5 7 12 9 9 5 10/2 21 8",
    "9 4 6 13 8 5 8 13 12 15/6",    "13 7/2 8 12 4 13 4 8 9 6",
    "5 9 8 12 9 9 3 4 9/2 12",      "7/2 8 10/2 14 6 9 8 6 16 41",
    "13 13 8 24 16 6 9 13/3 25 20", "4 13/3 4 11 10/2 14 8 12 8 7",
    "5 8 9 12 6 9 10 24 12 14",     "9 20 5 4 24 14/3 18 12 27 3",
    "8 3 9 9 4 8 9 16 9 7",         "7 6 9 25/3 7/2 7/3 9/2 16 24 4/2",
    "9 10 13/3 6 6 6 16 12 9 10",   "8/2 9/2 6 8 6 8 16 14 6/3 13/4",
    "10 10 10 10 6 10 8 10 10 8",   "5 10 6 16 8 9 1 9/2 17 49",
    "7/3 6 5/3 10 4 4 6 1 44 6",    "9 4/2 12 24 12 44 12 24 20 24",
};

// One-, two- and three-star scores in thousands.
constexpr const char* kStarGrid[20] = {
    "5/7.5/10 5/12/21 10/28/40 10/21/34 6/12/18 5/36/52 6/18/25 5/15/24 5/15/20 1/8/11",
    "9/20/28 9/30/44 5/14/21 9/25/36 7/17/24 9/35/50 4/10/18 8/24/34 8/42/64 14/36/60",
    "10/22/32 10/22/32 8/25.5/38 8/27/40 7/19.5/27 13/51/70 7/24/34 10/25/36 9/25/38 8/20/30",
    "6/16/24 5/13.5/21 7/18/28 12/75/160 9/20/28 9/30/82 5/20/28 5/42/60 21/100/180 8/20/30",
    "9/20/27 4/13/18 6/17/26 13/26/39 8/21/32 5/36/59 5/21/30 13/45/75 12/39/55 14/50/80",
    "13/40/56 6/26/38 8/36/90 12/33/50 4/14/20 13/51/76 4/11/17 8/20/30 9/20/32 6/21/40",
    "5/11/19 9/30/40 8/15/21 12/30/46 9/23/36 9/42/62 3/20/28 4/15/25 8/32/50 12/30/45",
    "6/20/27 8/24/36 9/38.5/52 14/29/44 6/16/24 6/35/55 8/19/30 8/19/28 16/35/60 41/200/300",
    "13/30/50 13/36/50 8/26/36 24/72/95 16/34/52 6/42/62 9/19/27 13/54/76 25/65/90 20/45/75",
    "4/10/14 12/54/75 4/11/18 11/30/44 11/33/49 14/100/180 8/20/30 12/60/90 8/24/40 10/18/25",
    "5/11/15 8/18/27.5 9/33/48 12/34/65 6/13/18 9/49/72 10/40/70 24/72/120 12/30/55 14/29/44",
    "9/21/28 20/75/120 5/24/50 4/10/16 24/60/85 13/54/100 18/40/56 12/60/85 27/75/150 3/10/18",
    "9/25/35 4/13/18 9/21/32 9/18/30 4/13/20 8/20/32 8/24/36 16/40/70 9/21/32 7/22/32",
    "7/20/28 6/20.5/28 9/24/33 24/60/100 6/24/35 6/36/46 8/25/40 16/60/95 24/150/500 3/10/18",
    "9/25/35 10/33/48 12/54/75 6/20/32 6/12/20 6/20/32 16/36/54 12/43/60 9/27/40 9/32/44",
    "7/20/27 8/35/50 6/22/32 8/18/27 6/14/22 8/36/52 16/80/200 14/36/55 6/20/32 12/32/50",
    "10/15/20 10/15/20 10/15/20 10/15/20 6/9/12 10/15/20 8/12/16 10/15/20 10/15/20 8/12/16",
    "5/12/16 10/21/30 6/15/26 16/45/65 8/18/25 8/70/100 1/14/20 8/32/45 17/70/150 49/140/200",
    "6/20/27 6/22/33 6/18/28 10/32/42 4/12/20 4/30/50 6/17/26 1/12/18 44/100/150 6/21/28",
    "9/23/32 4/20/25 6/38/60 24/80/120 12/20/36 44/90/200 12/24/40 24/75/120 20/54/82 24/48/67",
};

// Score pickups released by the last ring.
constexpr const char* kWinPointsGrid[20] = {
    "0 7 7 7 7 7 7 7 7 6",           "6 10 7 7 7 7 7 9 8 10",
    "8 7 12 7 10 7 7 7 10 10",       "8 7 10 20 9 7 9 11 10 10",
    "8 9 10 5 7 7 9 15 17 10",       "13 10 10 10 11 10 10 18 6 5",
    "8 10 5 10 10 9 20 10 10 10",    "10 10 12 8 8 5 10 10 10 10",
    "10 12 12 11 11 12 12 11 14 12", "11 10 8 8 8 15 16 10 14 10",
    "11 7 17 18 8 12 8 18 10 10",    "6 10 20 8 8 8 8 10 10 10",
    "10 9 9 6 8 5 10 14 10 10",      "11 10 11 10 10 20 18 22 10 10",
    "10 15 10 17 10 10 10 14 18 10", "7 12 14 10 8 10 14 18 11 10",
    "16 15 14 14 14 15 14 14 14 10", "7 10 8 11 8 10 15 10 10 10",
    "11 15 14 14 10 5 10 12 18 18",  "10 18 8 11 8 12 11 18 18 10",
};
// A value that departs from its table's default, keyed by area and level, both counted from 1.
struct Exception {
    int area, level, value;
};

// badRings is 1 elsewhere.
constexpr Exception kBadRings[] = {
    {5, 1, 3},   {5, 2, 3},   {5, 3, 3},  {5, 4, 4},  {5, 5, 12},  {5, 6, 4},   {5, 7, 4},
    {5, 8, 4},   {5, 9, 4},   {5, 10, 2}, {5, 11, 2}, {5, 12, 3},  {5, 13, 5},  {5, 14, 2},
    {5, 15, 2},  {5, 16, 2},  {5, 17, 4}, {5, 18, 2}, {5, 19, 3},  {5, 20, 8},  {6, 5, 5},
    {6, 13, 2},  {6, 14, 4},  {6, 15, 2}, {6, 16, 2}, {6, 17, 4},  {7, 6, 4},   {7, 7, 2},
    {7, 13, 9},  {7, 20, 8},  {8, 4, 2},  {8, 7, 3},  {8, 16, 2},  {9, 10, 4},  {9, 16, 4},
    {9, 20, 5},  {10, 1, 16}, {10, 2, 6}, {10, 9, 2}, {10, 13, 2}, {10, 14, 2}, {10, 16, 4},
    {10, 17, 2}, {10, 19, 3},
};

// prizeIndex is 0 elsewhere; level 20 of every area, and area 10's levels 5, 10 and 15, give 7.
constexpr Exception kPrizes[] = {
    {2, 5, 2},  {2, 10, 5}, {2, 15, 3}, {3, 5, 1},  {3, 10, 6}, {3, 15, 4}, {4, 5, 1},  {4, 10, 5},
    {4, 15, 4}, {5, 5, 2},  {5, 10, 6}, {5, 15, 3}, {6, 5, 2},  {6, 10, 4}, {6, 15, 3}, {7, 5, 1},
    {7, 10, 5}, {7, 15, 6}, {8, 5, 1},  {8, 10, 3}, {8, 15, 6}, {9, 5, 2},  {9, 10, 4}, {9, 15, 5},
};

// instIndex is 0 elsewhere.
constexpr Exception kInstPanels[] = {
    {1, 1, 3},  {1, 2, 4},   {1, 4, 5},   {1, 6, 15},  {1, 7, 6},  {1, 9, 7},   {1, 11, 8},
    {1, 12, 9}, {1, 14, 10}, {1, 16, 11}, {1, 18, 12}, {5, 1, 13}, {10, 1, 14},
};

// Scans in order, so the first entry for a pair would win over a later duplicate. In kBadRings,
// area 5 level 5 gives 12, while area 1 level 1 is not listed and gives the fallback.
template <size_t N>
int Lookup(const Exception (&table)[N], int area, int level, int fallback) {
    for (const auto& e : table)
        if (e.area == area && e.level == level) return e.value;
    return fallback;
}

// The `area`-th space-separated cell (1-based) of a grid row. Scanned in place: the set-up
// scene builds the whole catalogue, and streams made that a cost of the first title frame.
std::string_view Cell(std::string_view row, int area) {
    std::string_view cell;
    // Each turn cuts one cell off the front of the row, so the last one cut is the answer: in the
    // third row of kTypeGrid, area 4 gives "3C".
    for (int i = 0; i < area; ++i) {
        // When no cell is left the search returns npos; min turns that into the row's length,
        // since remove_prefix must not go past the end. A row that is too short thus gives an
        // empty cell.
        size_t start = std::min(row.find_first_not_of(' '), row.size());
        row.remove_prefix(start);
        cell = row.substr(0, row.find(' '));
        row.remove_prefix(cell.size());
    }
    return cell;
}

// A cell's number, "12" or "7.5", read in place: the title's first frame waits for the whole
// catalogue. Digits over a power of ten, both exact in a float, divide to the float nearest
// the written number, as a library reader gives it.
float Decimal(std::string_view text) {
    // Keep the cells short: a float holds every whole number exactly only up to 16,777,216, and
    // digits wraps beyond 32 bits.
    std::uint32_t digits = 0;
    float scale = 1;
    bool fraction = false;
    for (char c : text) {
        if (c == '.' && !fraction) {
            fraction = true;
        } else if (c >= '0' && c <= '9') {
            // The point is left out of digits and remembered in scale: "7.5" ends with digits 75
            // and scale 10, which gives 7.5.
            digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
            if (fraction) scale *= 10;
        } else {
            // Any other character, a second point included, ends the number; without digits the
            // result is 0.
            break;
        }
    }
    return static_cast<float>(digits) / scale;
}

// "a/b/c" split into numbers; missing parts stay 0.
void SplitNumbers(std::string_view cell, float* out, int count) {
    // count protects out, and an emptied cell ends the loop early: "9/2" fills two entries, while
    // "10" fills one and leaves the caller's zero in the next.
    for (int i = 0; i < count && !cell.empty(); ++i) {
        std::string_view part = cell.substr(0, cell.find('/'));
        out[i] = Decimal(part);
        // The extra 1 drops the slash as well; the last part has none, so min keeps the cut inside
        // the cell.
        cell.remove_prefix(std::min(cell.size(), part.size() + 1));
    }
}

struct LimitPair {
    char letter;
    float x, y;
};
constexpr LimitPair kLimits[] = {
    {'A', 17, 20}, {'B', 20, 18}, {'C', 26, 17}, {'D', 36, 13}, {'E', 38, 11},
};

// Expects area 1..10 and level 1..20, which index the grids unchecked. Level 2-5 reads the fifth
// rows: "1E" gives type 1 with limits 38 and 11, then come 4 rings, stars at 4000, 13000 and
// 18000, 9 win points and prize 2.
Level MakeLevel(int area, int level) {
    const int row = level - 1;
    std::string_view typeCell = Cell(kTypeGrid[row], area);
    // A type cell must hold a digit and then a letter, as both are read by position; '3' - '0'
    // gives 3.
    int type = typeCell[0] - '0';
    float limitX = 0, limitY = 0;
    for (const auto& p : kLimits)
        if (p.letter == typeCell[1]) limitX = p.x, limitY = p.y;

    float rings[2] = {0, 0};
    SplitNumbers(Cell(kRingGrid[row], area), rings, 2);
    const bool lights = (type & 2) != 0;
    // On a lights level the count follows the slash: level 4-3 has "9/2", so 9 rings and 2 light
    // rings. Other levels get a fixed 1, or 2 for level 5-3, which LevelLoader::Check does not
    // use.
    int lightRings = lights ? static_cast<int>(rings[1]) : (area == 5 && level == 3 ? 2 : 1);

    float stars[3] = {0, 0, 0};
    SplitNumbers(Cell(kStarGrid[row], area), stars, 3);
    // Adding 0.5 before the cut to int rounds to the nearest point, so a product just below a
    // whole number loses nothing.
    auto thousands = [](float k) { return static_cast<int>(k * 1000 + 0.5f); };

    int winPoints = static_cast<int>(Decimal(Cell(kWinPointsGrid[row], area)));
    // The rule for 7 is tested before the table, so a kPrizes entry for such a level would have no
    // effect. Level 10-15 gives 7 by the rule; level 2-15 falls through to the table and gives 3.
    int prize =
        (level == 20 || (area == 10 && level % 5 == 0)) ? 7 : Lookup(kPrizes, area, level, 0);

    return Level(area, level, static_cast<int>(rings[0]), winPoints, type, limitX, limitY,
                 thousands(stars[0]), thousands(stars[1]), thousands(stars[2]), lightRings,
                 Lookup(kBadRings, area, level, 1), prize, Lookup(kInstPanels, area, level, 0));
}

}  // namespace

std::vector<Level> LevelCatalogue() {
    std::vector<Level> levels;
    levels.reserve(200);
    // The area loop must stay outside: level 3-4 then lands at index (3 - 1) * 20 + (4 - 1) = 43,
    // the order by which LevelData picks a scene's level.
    for (int area = 1; area <= 10; ++area)
        for (int level = 1; level <= 20; ++level) levels.push_back(MakeLevel(area, level));
    return levels;
}

}  // namespace gb
