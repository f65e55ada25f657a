#pragma once
// Turns the painter's shapes into feathered triangle meshes in window pixels. Knows nothing of
// SDL, so the geometry can be checked on its own.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"

namespace gb {

/// Colour of one vertex, 8 bits per channel (laid out as SDL_Color).
struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
};

/// One vertex: window-pixel position, colour, atlas coordinates (0..1).
struct MeshVertex {
    float x, y;
    Rgba8 color;
    float u, v;
};

/// Triangles waiting to be submitted.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
};

/// Appends shapes to a Mesh. Every edge gets an alpha ramp `kFeatherPx` wide centred on the
/// true edge (inner vertices at full alpha, outer ring at alpha 0); shapes thinner than the
/// ramp keep their width at the ramp and lose alpha in proportion instead.
class Tessellator {
public:
    static constexpr float kFeatherPx = 1.0f;
    /// Largest distance, in pixels, between a true circle and its polygon.
    /// Default largest gap, in pixels, between a true circle and its polygon.
    static constexpr float kTolerancePx = 0.2f;

    explicit Tessellator(Mesh* out) : out_(out) {}

    void SetTransform(const Transform2D& t);
    const Transform2D& GetTransform() const { return t_; }
    /// Shapes whose pixel bounds miss this rectangle are skipped; an empty one culls nothing.
    void SetCull(Rect pixels) { cull_ = pixels; }
    /// Largest gap, in pixels, allowed between a curve and its polygon.
    void SetTolerance(float pixels) { tolerance_ = pixels > 0.01f ? pixels : 0.01f; }

    void Circle(Vec2 center, float radius, Color c);
    void Annulus(Vec2 center, float innerRadius, float outerRadius, Color c);
    void Arc(Vec2 center, float radius, float thickness, float startDeg, float endDeg, Color c);
    void RoundedRect(Rect r, float cornerRadius, Color c);
    void Line(Vec2 a, Vec2 b, float thickness, Color c);
    void Polygon(const Vec2* points, int count, Color c);
    /// Textured parallelogram: corner `origin`, edges `across` and `down` in caller units,
    /// atlas rectangle (u0, v0)-(u1, v1).
    void Quad(Vec2 origin, Vec2 across, Vec2 down, float u0, float v0, float u1, float v1, Color c);

    /// Segments for a sweep of `sweepRadians` of a circle of `radiusPx` pixels.
    static int Segments(float radiusPx, float sweepRadians, float tolerancePx = kTolerancePx);
    static Rgba8 ToRgba(Color c, float coverage = 1);

private:
    // Concentric rings about pixel centre `center` along pixel directions `dirs_`; ring i is at
    // caller radius radii[i] with alpha alphas[i]; neighbouring rings are joined by quads.
    int Rings(Vec2 center, const float* radii, const float* alphas, int count, bool closed);
    // Fills the convex polygon formed by `count` emitted vertices from `first`, in band order
    // down the screen: the software renderer pays per triangle bounding box, so long thin
    // fan triangles would cost far more than the area they cover.
    void FillConvex(int first, int count);
    // Feathers and fills the convex pixel-space outline in scratch_.
    void FeatherOutline(float alpha);
    void Directions(float startRad, float sweepRad, int segments, bool closed);
    bool Culled(Vec2 centerPx, float radius) const;
    bool CulledPx(const std::vector<Vec2>& px) const;
    void Begin(Color c);
    int Emit(Vec2 px, float alpha);
    void Tri(int i, int j, int k);

    Mesh* out_;
    Transform2D t_;
    float scale_ = 1;           // pixels per caller unit
    float halfFeather_ = 0.5f;  // half the feather, in caller units
    float tolerance_ = kTolerancePx;
    Rect cull_;
    Rgba8 color_;
    float alpha_ = 1;            // the shape colour's alpha, 0..1
    std::vector<Vec2> dirs_;     // scratch: pixel-space unit directions
    std::vector<Vec2> scratch_;  // scratch: pixel-space outline
    std::vector<int> reorder_;   // scratch: fill triangles being reordered
};

}  // namespace gb
