#pragma once
// Glyph cache for the SDL painter: each (code point, pixel size bucket, bold) is rasterised once
// with SDL_ttf into an atlas texture page and then drawn as a textured quad. A page starts a
// few shelves tall and doubles its height as shelves fill it, so a screen of text holds a
// small texture, not a whole page. A glyph is kept and drawn over its ink only, not its whole
// line box, where the renderer samples each pixel of a quad (not in SDL's software renderer).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/FontFile.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Rect;
typedef struct _TTF_Font TTF_Font;

namespace gb {

class GlyphAtlas {
public:
    /// Where a glyph's bitmap sits, in pixels of its bucket size.
    struct Glyph {
        int page = 0;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, 0..1
        int width = 0, height = 0;             // size of the part drawn; 0 for blank glyphs
        int left = 0;                          // its left edge relative to the pen
        int top = 0;                           // its top edge below the line box's top
        int advance = 0;
    };

    static constexpr int kPageSize = 1024;
    /// Height a new page starts at on a 540 x 960 screen, where the title's text fits with room
    /// to spare; twice or four times that on screens big enough to need it.
    static constexpr int kFirstHeight = 256;
    static constexpr int kMaxPages = 4;
    static constexpr int kMinBucket = 6, kMaxBucket = 256;

    /// `beforeReuse` runs before full pages are wiped for reuse and before a growing page's
    /// texture is replaced, so queued quads can be drawn.
    GlyphAtlas(SDL_Renderer* renderer, std::function<void()> beforeReuse);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// Whether glyphs are kept as their ink with a texel round it, or as their whole line box;
    /// changing it forgets the glyphs kept so far.
    void TrimToInk(bool trim);
    bool TrimsToInk() const { return trim_; }

    /// Finds and opens DejaVu Sans and DejaVu Sans Bold; on failure says which paths were tried.
    bool Load(std::string* error);
    bool Loaded() const { return fontData_[0].Size() > 0; }

    /// The pixel size glyphs are rasterised at for text `pixelSize` pixels tall; 0 if invalid.
    static int BucketFor(float pixelSize);
    /// Files tried, in order, for the regular or bold face.
    static std::vector<std::string> FontCandidates(bool bold);

    /// The glyph, rasterised on first use; missing glyphs fall back to U+FFFD, then '?'.
    const Glyph* Find(char32_t cp, int bucket, bool bold);
    /// The glyph's advance in bucket pixels, with Find's fallbacks, measured without drawing
    /// it into the atlas (text is measured at many sizes it is never drawn at); -1 if none.
    int Advance(char32_t cp, int bucket, bool bold);
    /// Kerning adjustment between two code points, in bucket pixels.
    int Kerning(char32_t prev, char32_t cp, int bucket, bool bold);
    /// Height of a line box, in bucket pixels.
    int LineHeight(int bucket, bool bold);
    /// Sends the glyphs rasterised since the last call to their pages; run before drawing them.
    void Upload();
    SDL_Texture* PageTexture(int page) const { return pages_[page].texture; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    /// The page's texture height in pixels (it is kPageSize wide).
    int PageHeight(int page) const { return pages_[page].height; }
    /// Glyph rasterisations so far (cache misses).
    int Rasterised() const { return rasterised_; }
    /// Times every page was full and the atlas started over.
    int Reuses() const { return reuses_; }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int height = 0;
        int maxHeight = kPageSize;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    TTF_Font* Font(int bucket, bool bold);
    SDL_Texture* MakeTexture(int height);
    /// The height a new page starts at, for the size of what is drawn on.
    int FirstHeight() const;
    bool Place(int w, int h, int* page, int* x, int* y);
    /// Doubles the page's height: a new texture, its glyphs drawn into it again where they were.
    bool Grow(int page);
    bool Rasterise(char32_t cp, int bucket, bool bold, Glyph* out);
    /// The glyph's bitmap in the atlas's format, or null (blank glyphs have none).
    static SDL_Surface* Render(TTF_Font* font, char32_t cp);
    /// The part of the bitmap a glyph's quad covers: its ink and a texel round it, within the
    /// bitmap, or the whole bitmap when not trimming; empty when the bitmap holds no ink.
    SDL_Rect Kept(const SDL_Surface* bitmap) const;
    /// Queues the bitmap's `kept` part for its page, padded with what lies round it in the
    /// bitmap (zero beyond), with its top left padding corner at (x, y).
    void Queue(const SDL_Surface* bitmap, const SDL_Rect& kept, int page, int x, int y);
    /// `cp`, or the stand-in drawn where the font lacks it.
    static char32_t Provided(TTF_Font* font, char32_t cp);
    /// The kerning SDL_ttf gives the pair at the face's size, in pixels.
    static int PairKerning(TTF_Font* font, char32_t prev, char32_t cp);

    SDL_Renderer* renderer_;
    std::function<void()> beforeReuse_;
    bool ttfStarted_ = false;
    FontFile fontData_[2];
    struct Face {
        TTF_Font* font = nullptr;
        int size = 0;  // the bucket it is set to
    };
    Face faces_[2];  // regular, bold
    /// A rasterised glyph's padded bitmap, waiting to go to its page with its neighbours.
    struct Pending {
        int page, x, y, w, h;
        std::vector<std::uint32_t> pixels;
    };
    std::vector<Pending> pending_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, int> advances_;  // of glyphs measured, not rasterised
    std::unordered_map<std::uint64_t, int> kerning_;   // by pair, size bucket and weight
    std::vector<Page> pages_;
    int current_ = 0;  // page being filled
    int rasterised_ = 0;
    int reuses_ = 0;
    bool trim_ = true;
};

}  // namespace gb
