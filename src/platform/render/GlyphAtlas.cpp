// SDL_ttf glyph rasterisation into shelf-packed atlas pages.

#include "platform/render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Math.h"

namespace gb {
namespace {

constexpr int kPad = 1;  // transparent border so filtering never reads a neighbour

std::uint64_t Key(char32_t cp, int bucket, bool bold) {
    return (static_cast<std::uint64_t>(bucket) << 33) | (static_cast<std::uint64_t>(bold) << 32) |
           cp;
}

}  // namespace

GlyphAtlas::GlyphAtlas(SDL_Renderer* renderer, std::function<void()> beforeReuse)
    : renderer_(renderer), beforeReuse_(std::move(beforeReuse)) {
    // SDL's software renderer copies an upright textured quad as a stretched rectangle, and a
    // stretched copy of a smaller source rectangle samples from another start: its glyphs keep
    // their whole line box, so its text is the same pixel for pixel. Renderers that sample
    // each pixel where it lies give the same pixels for the ink's quad alone.
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE))
        trim_ = false;
}

void GlyphAtlas::TrimToInk(bool trim) {
    if (trim == trim_) return;
    trim_ = trim;
    glyphs_.clear();  // placed again where the pages have room, as the other kind
}

GlyphAtlas::~GlyphAtlas() {
    for (Face& f : faces_)
        if (f.font) TTF_CloseFont(f.font);
    for (Page& p : pages_) SDL_DestroyTexture(p.texture);
    if (ttfStarted_) TTF_Quit();
}

std::vector<std::string> GlyphAtlas::FontCandidates(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::vector<std::string> dirs;
    // Set where the fonts are not installed system-wide (the web page names its data package's).
    if (const char* env = std::getenv("GB_FONT_DIR")) dirs.push_back(env);
    // Packaged builds (Android, iOS) ship the font beside the program.
    if (char* base = SDL_GetBasePath()) {
        dirs.push_back(std::string(base) + "fonts");
        SDL_free(base);
    }
    for (const char* d : {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu",
                          "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu-sans-fonts",
                          "/usr/local/share/fonts", "/usr/share/fonts/truetype"})
        dirs.push_back(d);
    std::vector<std::string> paths;
    for (const std::string& d : dirs) paths.push_back(d + "/" + file);
    return paths;
}

bool GlyphAtlas::Load(std::string* error) {
    if (Loaded()) return true;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            if (error) *error = std::string("SDL_ttf failed to start: ") + TTF_GetError();
            return false;
        }
        ttfStarted_ = true;
    }
    FontFile data[2];
    for (int bold = 0; bold < 2; ++bold) {
        std::vector<std::string> tried = FontCandidates(bold);
        bool found = std::any_of(tried.begin(), tried.end(),
                                 [&](const std::string& p) { return data[bold].Open(p); });
        if (!found) {
            if (error) {
                *error = std::string("font not found: ") +
                         (bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf") + " (tried";
                for (const std::string& p : tried) *error += " " + p;
                *error += "; install fonts-dejavu-core or set GB_FONT_DIR)";
            }
            return false;
        }
    }
    fontData_[0] = std::move(data[0]);
    fontData_[1] = std::move(data[1]);
    return true;
}

int GlyphAtlas::BucketFor(float pixelSize) {
    if (!std::isfinite(pixelSize) || !(pixelSize > 0)) return 0;
    float px = Clamp(pixelSize, static_cast<float>(kMinBucket), static_cast<float>(kMaxBucket));
    // Whole pixels up to 32, then steps of 1/16 octave-ish (6%): a glyph is never scaled by
    // more than 3%, and a zoom animation touches few buckets.
    if (px <= 32) return static_cast<int>(std::lround(px));
    float step = std::round(std::log(px / 32) / std::log(1.0625f));
    return std::min(kMaxBucket, static_cast<int>(std::lround(32 * std::pow(1.0625f, step))));
}

TTF_Font* GlyphAtlas::Font(int bucket, bool bold) {
    if (!Loaded() || bucket <= 0) return nullptr;
    // One open face per weight, switched between sizes: opening a face parses the whole font,
    // and the title alone shows text at nine sizes.
    Face& face = faces_[bold ? 1 : 0];
    if (!face.font) {
        const FontFile& data = fontData_[bold ? 1 : 0];
        SDL_RWops* rw = SDL_RWFromConstMem(data.Bytes(), static_cast<int>(data.Size()));
        face.font = rw ? TTF_OpenFontRW(rw, 1, bucket) : nullptr;
        if (!face.font) return nullptr;
        TTF_SetFontKerning(face.font, 1);
        face.size = bucket;
    }
    if (face.size != bucket) {
        if (TTF_SetFontSize(face.font, bucket) != 0) return nullptr;
        face.size = bucket;
    }
    return face.font;
}

int GlyphAtlas::LineHeight(int bucket, bool bold) {
    TTF_Font* font = Font(bucket, bold);
    return font ? TTF_FontHeight(font) : 0;
}

int GlyphAtlas::Kerning(char32_t prev, char32_t cp, int bucket, bool bold) {
    if (!prev) return 0;
    // Asked for every pair of every line drawn, each frame, so each pair is asked of SDL_ttf
    // once. Code points are decoded UTF-8, so below 2^21.
    const std::uint64_t key = (Key(cp, bucket, bold) << 21) | prev;
    if (auto it = kerning_.find(key); it != kerning_.end()) return it->second;
    TTF_Font* font = Font(bucket, bold);
    int kern = font ? PairKerning(font, prev, cp) : 0;
    kerning_.emplace(key, kern);
    return kern;
}

int GlyphAtlas::PairKerning(TTF_Font* font, char32_t prev, char32_t cp) {
    // A byte order mark takes no part in kerning.
    if (cp == 0xFEFF || cp == 0xFFFE || prev == 0xFEFF || prev == 0xFFFE) return 0;
    // Asked by glyph index: asked by code point, SDL_ttf loads and hints both glyphs first,
    // again whenever the face has been set to another size since, for the same table lookup.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return TTF_GetFontKerningSize(font, TTF_GlyphIsProvided32(font, prev),
                                  TTF_GlyphIsProvided32(font, cp));
#pragma GCC diagnostic pop
}

SDL_Texture* GlyphAtlas::MakeTexture(int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, kPageSize, height);
    if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

int GlyphAtlas::FirstHeight() const {
    // Text is laid out for the screen, so a screen's glyphs take room in proportion to its
    // area: a page starts tall enough for a screen of text, and the title never waits for one
    // to grow.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0)
        return kFirstHeight;
    const double scale = std::sqrt(static_cast<double>(w) * h / (540.0 * 960.0));
    int height = kFirstHeight;
    while (height < kPageSize && height < kFirstHeight * scale) height *= 2;
    return height;
}

bool GlyphAtlas::Place(int w, int h, int* page, int* x, int* y) {
    if (w > kPageSize || h > kPageSize) return false;
    for (int attempt = 0; attempt < kMaxPages + 2; ++attempt) {
        if (current_ < static_cast<int>(pages_.size())) {
            Page& p = pages_[current_];
            if (p.shelfX + w > kPageSize) {
                p.shelfY += p.shelfHeight;
                p.shelfX = p.shelfHeight = 0;
            }
            // A page that cannot grow (no memory for a taller texture) is full where it is.
            while (p.shelfY + h > p.height && p.height < p.maxHeight)
                if (!Grow(current_)) p.maxHeight = p.height;
            if (p.shelfY + h <= p.height) {
                *page = current_;
                *x = p.shelfX;
                *y = p.shelfY;
                p.shelfX += w;
                p.shelfHeight = std::max(p.shelfHeight, h);
                return true;
            }
            ++current_;
        } else if (static_cast<int>(pages_.size()) < kMaxPages) {
            const int height = FirstHeight();
            SDL_Texture* t = MakeTexture(height);
            if (!t) return false;
            pages_.push_back({t, height});
        } else {
            // Every page is full: draw what is queued, then fill the pages again from the start.
            if (beforeReuse_) beforeReuse_();
            Upload();
            glyphs_.clear();
            for (Page& p : pages_) p.shelfX = p.shelfY = p.shelfHeight = 0;
            current_ = 0;
            ++reuses_;
        }
    }
    return false;
}

bool GlyphAtlas::Grow(int page) {
    Page& p = pages_[page];
    const int height = std::min(kPageSize, p.height * 2);
    SDL_Texture* t = MakeTexture(height);
    if (!t) return false;
    // Quads queued with the old texture are drawn before it goes.
    if (beforeReuse_) beforeReuse_();
    Upload();
    SDL_DestroyTexture(p.texture);
    p.texture = t;
    // Rasterising a glyph again gives the same pixels, so the page's glyphs keep their places
    // and only their v coordinates change: halved exactly, as the height doubles.
    const float scale = static_cast<float>(p.height) / static_cast<float>(height);
    p.height = height;
    for (auto& [key, g] : glyphs_) {
        if (g.page != page || g.width == 0) continue;
        g.v0 *= scale;
        g.v1 *= scale;
        const int bucket = static_cast<int>(key >> 33);
        TTF_Font* font = Font(bucket, (key >> 32) & 1);
        SDL_Surface* bitmap =
            font ? Render(font, static_cast<char32_t>(key & 0xFFFFFFFF)) : nullptr;
        if (!bitmap) continue;
        const int x = static_cast<int>(std::lround(g.u0 * kPageSize)) - kPad;
        const int y = static_cast<int>(std::lround(g.v0 * height)) - kPad;
        Queue(bitmap, Kept(bitmap), page, x, y);
        SDL_FreeSurface(bitmap);
    }
    return true;
}

char32_t GlyphAtlas::Provided(TTF_Font* font, char32_t cp) {
    if (TTF_GlyphIsProvided32(font, cp)) return cp;
    return TTF_GlyphIsProvided32(font, 0xFFFD) ? 0xFFFD : '?';
}

SDL_Surface* GlyphAtlas::Render(TTF_Font* font, char32_t cp) {
    SDL_Surface* argb =
        TTF_RenderGlyph32_Blended(font, Provided(font, cp), SDL_Color{255, 255, 255, 255});
    // SDL_ttf draws blended glyphs in the atlas's format already; a copy would change nothing.
    if (argb && argb->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(argb, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(argb);
        argb = converted;
    }
    return argb;
}

SDL_Rect GlyphAtlas::Kept(const SDL_Surface* bitmap) const {
    const int w = bitmap->w, h = bitmap->h;
    if (!trim_) return {0, 0, w, h};
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int row = 0; row < h; ++row) {
        const auto* src = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(bitmap->pixels) + row * bitmap->pitch);
        for (int col = 0; col < w; ++col) {
            if ((src[col] >> 24) == 0) continue;
            x0 = std::min(x0, col), x1 = std::max(x1, col);
            y0 = std::min(y0, row), y1 = row;
        }
    }
    if (x1 < 0) return {0, 0, 0, 0};
    // A texel round the ink: a pixel drawn outside the quad then read only transparent texels
    // within the whole box, so it is left as it was.
    x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
    x1 = std::min(w - 1, x1 + 1), y1 = std::min(h - 1, y1 + 1);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void GlyphAtlas::Queue(const SDL_Surface* bitmap, const SDL_Rect& kept, int page, int x, int y) {
    Pending up{page, x, y, kept.w + 2 * kPad, kept.h + 2 * kPad, {}};
    up.pixels.assign(static_cast<size_t>(up.w * up.h), 0);
    // The padding holds what filtering read there before trimming: the bitmap's transparent
    // texels (coloured as the glyph), or zero beyond the bitmap.
    const int left = std::max(0, kept.x - kPad),
              right = std::min(bitmap->w, kept.x + kept.w + kPad);
    for (int row = std::max(0, kept.y - kPad); row < std::min(bitmap->h, kept.y + kept.h + kPad);
         ++row) {
        const auto* src = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(bitmap->pixels) + row * bitmap->pitch);
        std::copy(src + left, src + right,
                  up.pixels.begin() + (row - kept.y + kPad) * up.w + (left - kept.x + kPad));
    }
    pending_.push_back(std::move(up));
}

bool GlyphAtlas::Rasterise(char32_t cp, int bucket, bool bold, Glyph* out) {
    TTF_Font* font = Font(bucket, bold);
    if (!font) return false;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, Provided(font, cp), &minx, &maxx, &miny, &maxy, &advance) != 0)
        return false;
    *out = {};
    out->advance = advance;
    if (maxx <= minx || maxy <= miny) return true;  // blank (space)
    ++rasterised_;
    SDL_Surface* argb = Render(font, cp);
    if (!argb) return false;
    // The bitmap's top row is the top of the line box; a glyph reaching left of the pen
    // (negative minx) is shifted right by that much. What is kept is placed from there.
    const SDL_Rect kept = Kept(argb);
    if (kept.w == 0) {  // no ink: nothing to draw
        SDL_FreeSurface(argb);
        return true;
    }
    int w = kept.w, h = kept.h, page = 0, x = 0, y = 0;
    bool placed = Place(w + 2 * kPad, h + 2 * kPad, &page, &x, &y);
    if (placed) {
        Queue(argb, kept, page, x, y);
        const float invW = 1.0f / kPageSize, invH = 1.0f / pages_[page].height;
        *out = {page,
                (x + kPad) * invW,
                (y + kPad) * invH,
                (x + kPad + w) * invW,
                (y + kPad + h) * invH,
                w,
                h,
                std::min(minx, 0) + kept.x,
                kept.y,
                advance};
    }
    SDL_FreeSurface(argb);
    return placed;
}

void GlyphAtlas::Upload() {
    // Glyphs placed one after another on a shelf sit side by side: each such run goes up as
    // one rectangle, its columns all theirs, so the zeros below shorter glyphs hide nothing.
    for (std::size_t i = 0; i < pending_.size();) {
        const Pending& first = pending_[i];
        std::size_t end = i + 1;
        int right = first.x + first.w, height = first.h;
        for (; end < pending_.size(); ++end) {
            const Pending& p = pending_[end];
            if (p.page != first.page || p.y != first.y || p.x != right) break;
            right += p.w;
            height = std::max(height, p.h);
        }
        const int width = right - first.x;
        std::vector<Uint32> run(static_cast<size_t>(width * height), 0);
        for (std::size_t k = i; k < end; ++k) {
            const Pending& p = pending_[k];
            for (int row = 0; row < p.h; ++row)
                std::copy_n(p.pixels.begin() + row * p.w, p.w,
                            run.begin() + row * width + (p.x - first.x));
        }
        SDL_Rect dst{first.x, first.y, width, height};
        SDL_UpdateTexture(pages_[first.page].texture, &dst, run.data(),
                          width * static_cast<int>(sizeof(Uint32)));
        i = end;
    }
    pending_.clear();
}

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t cp, int bucket, bool bold) {
    auto it = glyphs_.find(Key(cp, bucket, bold));
    if (it != glyphs_.end()) return &it->second;
    Glyph g;
    if (!Rasterise(cp, bucket, bold, &g)) return nullptr;
    return &glyphs_.emplace(Key(cp, bucket, bold), g).first->second;
}

int GlyphAtlas::Advance(char32_t cp, int bucket, bool bold) {
    const std::uint64_t key = Key(cp, bucket, bold);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.advance;
    if (auto it = advances_.find(key); it != advances_.end()) return it->second;
    TTF_Font* font = Font(bucket, bold);
    int advance = -1;
    if (font && TTF_GlyphMetrics32(font, Provided(font, cp), nullptr, nullptr, nullptr, nullptr,
                                   &advance) != 0)
        advance = -1;
    advances_.emplace(key, advance);
    return advance;
}

}  // namespace gb
