#pragma once
// Painter on an SDL_Renderer: feathered triangle meshes and atlas text through
// SDL_RenderGeometry, batched until the blend mode, texture or clip changes.

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/PictureAtlas.h"
#include "platform/render/Tessellator.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace gb {

class GlyphAtlas;

class SdlPainter final : public Painter {
public:
    /// Submission counters since the last ResetStats.
    struct Stats {
        int geometryCalls = 0;  // SDL_RenderGeometry submissions
        int triangles = 0;
        int vertices = 0;
        int picturesPainted = 0;  // pictures painted into the atlas (the rest were reused)
    };
    /// Batches are submitted once they hold this many vertices, to bound memory.
    static constexpr int kBatchVertices = 1 << 16;
    /// How many batches back a shape may join one of its texture and blend.
    static constexpr int kLookBack = 8;
    /// Most pictures the layer over the backdrop takes in a frame, and the fewest standing ones
    /// worth keeping in it.
    static constexpr std::size_t kLayerPictures = 512, kLayerLeast = 4;
    /// Frames running a picture over the backdrop stays the same before it is kept with it.
    static constexpr int kLayerFrames = 8;
    /// Largest gap, in pixels, between a curve and its polygon for shapes drawn every frame.
    /// Kept pictures and the backdrop are painted once, with finer curves where it shows.
    static constexpr float kDirectTolerancePx = 0.5f;

    /// Draws with `renderer`, which must outlive the painter. Fonts load on first use of text.
    explicit SdlPainter(SDL_Renderer* renderer);
    ~SdlPainter() override;
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    /// Loads the fonts now; false, with the paths tried in `error`, if DejaVu Sans is missing.
    /// Without fonts, Text draws nothing and MeasureText falls back to NullPainter's estimate.
    bool LoadFonts(std::string* error);
    /// Submits everything batched so far (Present does this too).
    void Flush();
    /// Draws glyphs over their ink only (the default, except in SDL's software renderer) or over
    /// their whole line box.
    void TrimGlyphs(bool trim);
    const Stats& GetStats() const { return stats_; }
    void ResetStats() { stats_ = {}; }
    SDL_Renderer* Renderer() const { return renderer_; }

    int Width() const override;
    int Height() const override;
    void SetTransform(const Transform2D& t) override;
    const Transform2D& GetTransform() const override { return transform_; }
    void SetBlend(BlendMode mode) override;
    void SetClip(Rect pixels) override;
    void Clear(Color c) override;
    void FillCircle(Vec2 center, float radius, Color c) override;
    void Annulus(Vec2 center, float innerRadius, float outerRadius, Color c) override;
    void Arc(Vec2 center, float radius, float thickness, float startDeg, float endDeg,
             Color c) override;
    void RoundedRect(Rect r, float cornerRadius, Color c) override;
    void Line(Vec2 a, Vec2 b, float thickness, Color c) override;
    void ConvexPolygon(const Vec2* points, int count, Color c) override;
    void Text(std::string_view utf8, Vec2 anchor, const TextStyle& style, Color c) override;
    Vec2 MeasureText(std::string_view utf8, const TextStyle& style) override;
    void AdditivePicture(std::uint64_t key, Rect bounds, Color tint, const PicturePainter& paint,
                         bool upright = false) override;
    void Picture(std::uint64_t key, Rect bounds, Color tint, const PicturePainter& paint,
                 bool upright = false) override;
    void BackdropPicture(std::uint64_t key, Rect bounds, Color tint,
                         const PicturePainter& paint) override;
    void Present() override;
    /// Forgets the kept pictures (after the renderer lost its render targets' contents).
    void DropPictures();
    /// Draws from now on into `target`, a render-target texture (null: the window itself).
    void SetTarget(SDL_Texture* target);
    /// Limits all drawing, Clear included, to the whole-pixel rectangle `pixels` (an empty one
    /// removes the limit); SetClip's rectangle then applies within it. Not `clipped`: only
    /// Clear is limited to it.
    void SetLimit(Rect pixels, bool clipped = true);

private:
    // Triangles of one texture and blend waiting to be submitted, and the pixels they reach.
    struct Batch {
        static constexpr std::size_t kAreasPerBatch = 64;
        SDL_Texture* texture = nullptr;
        BlendMode blend = BlendMode::Alpha;
        bool premultiplied = false;  // a blended picture's texels: colour already times alpha
        bool opaque = false;         // drawn without blending: every pixel it covers is opaque
        Mesh mesh;
        std::vector<Rect> areas;  // one per shape, until kAreasPerBatch
        Rect bounds;
        bool coarse = false;  // too many shapes: only `bounds` is kept
        bool Covers(const Rect& r) const;
        void Take(const Mesh& from, const Rect& area);
    };
    // The part of a picture's extent (`at`, `size`, over `texels` atlas pixels) that covers
    // from..to, on whole atlas pixels.
    struct Span {
        float at, size;
        int first, last;  // atlas pixels from the region's start
    };
    static Span Trim(float at, float size, int texels, float from, float to);
    // Draws the next shapes with `texture` (nullptr for plain shapes), its texels premultiplied
    // by their alpha or not.
    void Use(SDL_Texture* texture, bool premultiplied = false);
    // Draws a kept picture of `key` (blended over what lies beneath, or added to it); false
    // when it cannot be kept, and nothing was drawn.
    bool KeptPicture(std::uint64_t key, Rect bounds, Color tint, const PicturePainter& paint,
                     bool upright, bool blended);
    // Takes a kept picture's staged quad into the layer over the backdrop (`intoLayer`, and
    // it fits there) or else into the batches.
    void Emitted(bool intoLayer, std::uint64_t kept);
    // Whether the renderer composes premultiplied texels (blended pictures need it).
    bool Premultiplies();
    // Before a shape is staged: ends the layer over the backdrop unless the shape is added.
    void KeepLayerIfAdded();
    void AfterShape();
    // Moves the staged shape's wholly opaque triangles into a batch drawn without blending.
    void SplitOpaque();
    // Moves the staged shape into a batch of its texture and blend.
    void Commit();
    void UpdateCull();
    bool Fonts();
    // Paints a picture at `scale` into a new atlas region, as `onScreen` lays it on the screen
    // (an upright rectangle) or else unturned; null when it does not fit.
    const PictureAtlas::Region* PaintPicture(std::uint64_t key, Rect bounds, float scale,
                                             const Transform2D* onScreen,
                                             const PicturePainter& paint, bool blended);
    // Paints the backdrop into its texture (made or grown as needed); false if it cannot be made.
    bool PaintBackdrop(const PicturePainter& paint, Color tint);
    // Copies the backdrop's pixels from `texture` (the backdrop, or it with its layer).
    void CopyBackdrop(SDL_Texture* texture);
    // Moves the staged quad of kept additive picture `kept` into the layer over the backdrop;
    // false, leaving it staged, when it reaches outside the backdrop or the layer is full.
    bool TakeIntoLayer(std::uint64_t kept);
    // Ends the layer (before anything else is drawn): copies the backdrop, with the standing
    // pictures kept in it when it can, and draws the layer's other pictures over it.
    void EndLayer();
    // Batches the layer's pictures but those in `except` (sorted; null: none).
    void DrawLayer(const std::vector<std::uint64_t>* except);
    // Copies into `out` the layer's pictures that are (`in`) or are not in sorted `keys`, each
    // key standing for one picture.
    void Pick(const std::vector<std::uint64_t>* keys, bool in, Mesh* out);
    // Paints the backdrop with the layer's pictures of `keys` added, into the layer texture;
    // false if it cannot be made.
    bool PaintLayer(const std::vector<std::uint64_t>& keys);
    static std::uint64_t Mix(std::uint64_t key, std::int64_t v);
    // Sets the render target to `target` (null: the window) and applies the clip again there.
    void RestoreTarget(SDL_Texture* target);
    // The clip as applied: SetClip's within the limit.
    Rect Applied() const;
    // Lays out one line at `bucket`; calls draw(glyph, penX) per glyph unless null; returns
    // the advance width in bucket pixels.
    template <typename Draw>
    int Layout(std::string_view utf8, int bucket, bool bold, Draw draw);
    // The width Layout would reach, in bucket pixels, without drawing any glyph.
    int Measure(std::string_view utf8, int bucket, bool bold);

    SDL_Renderer* renderer_;
    Transform2D transform_;
    BlendMode blend_ = BlendMode::Alpha;
    Rect clip_;
    Rect limit_;  // empty: none
    bool limitClips_ = true;
    Mesh mesh_;  // the shape being staged
    Tessellator tess_{&mesh_};
    Mesh opaqueMesh_;             // scratch for SplitOpaque
    bool opaque_ = false;         // the staged shape is drawn without blending
    std::vector<Batch> batches_;  // the first pending_ are waiting, the rest kept for reuse
    int pending_ = 0;
    int pendingVertices_ = 0;
    SDL_Texture* batchTexture_ = nullptr;
    bool batchPremultiplied_ = false;
    int premultiplies_ = -1;  // -1: not asked yet
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<PictureAtlas> pictures_;
    bool picturesClearedThisFrame_ = false;
    // The first picture drawn on the cleared background, kept whole over that background.
    struct Backdrop {
        SDL_Texture* texture = nullptr;
        int textureW = 0, textureH = 0;
        int x = 0, y = 0, w = 0, h = 0;  // where it is copied on the target, in pixels
        std::uint64_t kept = 0;          // what the texture holds (0: nothing)
        std::uint64_t asked = 0;         // asked for once, drawn directly: kept when asked again
    } backdrop_;
    // Kept additive pictures drawn straight after the kept backdrop, before anything else:
    // those that stand still are kept added into a copy of the backdrop.
    struct Layer {
        struct Item {
            std::uint64_t key;  // the picture and where it lies
            int first, count;   // its indices in `mesh`
        };
        bool recording = false;  // the backdrop is waiting to be copied, the layer to be drawn
        Mesh mesh;               // this frame's pictures' quads, in target pixels
        std::vector<Item> items;
        struct Age {
            std::uint64_t key;
            int frames;  // frames running it has been drawn the same
        };
        std::vector<std::uint64_t> now;   // this frame's keys, sorted
        std::vector<Age> ages, agesNow;   // by key, after the last frame and this one
        std::vector<std::uint64_t> kept;  // the keys the texture holds, sorted
        std::uint64_t keptBackdrop = 0;   // the backdrop it holds
        SDL_Texture* texture = nullptr;   // the backdrop with the kept pictures added
        int textureW = 0, textureH = 0;
        Mesh scratch;
        std::vector<bool> used;
    } layer_;
    Rgba8 background_;       // the last Clear's colour
    bool bare_ = false;      // nothing drawn since Clear
    bool painting_ = false;  // painting a picture: draw everything directly
    bool fontsTried_ = false;
    float vertexBias_ = 0;  // pixels added to every vertex
    // Curve tolerance while painting a picture: fine, except where whole-pixel vertices (the
    // software renderer) waste it.
    float paintTolerance_ = Tessellator::kTolerancePx;
    Stats stats_;
};

}  // namespace gb
