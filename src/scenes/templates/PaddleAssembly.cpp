// The paddle assembly: two paddles opposite each other about the pivot, the grips that turn
// them, and the width pieces the power-ups swap.

#include <cmath>
#include <vector>

#include "platform/core/Core.h"
#include "platform/physics/CircleCollider.h"
#include "platform/physics/EdgeCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ShapeSprite.h"
#include "play/MovePaddles.h"
#include "play/MovePaddles2.h"
#include "play/RotatePaddles.h"
#include "rings/Score.h"
#include "rings/ScoreArcade.h"
#include "scenes/templates/Templates.h"

namespace gb {

namespace {

constexpr Color kPaddleColor = Color::Rgb(0xff4fd8);
constexpr Color kPaddleCore = Color::Rgb(0xffd6f6);
constexpr Color kWideColor = Color::Rgb(0x5dffb0);

constexpr float kFaceRadius = arena::kPaddleFaceRadius;
constexpr float kFaceCentre = arena::kPaddleFaceCentre;

/// The face-circle angle (degrees from the paddle's axis) of the face point seen from the pivot
/// `offsetDeg` away from the axis.
float FaceAngle(float offsetDeg) {
    const float t = std::tan(offsetDeg * kDegToRad);
    float beta = offsetDeg * kDegToRad * (arena::kPaddleInner / kFaceRadius);
    for (int i = 0; i < 6; ++i)
        beta = std::asin(t * (kFaceRadius * std::cos(beta) - kFaceCentre) / kFaceRadius);
    return beta * kRadToDeg;
}

// One piece of both paddles: the face from `fromDeg` to `toDeg` (seen from the pivot) either
// side of each paddle's middle (and mirrored), solid along the inner face with round ends.
void AddPaddleArcs(Engine& e, Object* parent, const char* name, float fromDeg, float toDeg,
                   Color color = kPaddleColor) {
    constexpr float kHalf = arena::kPaddleThickness / 2;
    const float b0 = FaceAngle(fromDeg), b1 = FaceAngle(toDeg);
    for (int side = 0; side < 2; ++side) {
        const float axis = side == 0 ? 90.0f : 270.0f;
        const Vec2 centre =
            Vec2{std::cos(axis * kDegToRad), std::sin(axis * kDegToRad)} * -kFaceCentre;
        for (int half = 0; half < 2; ++half) {
            const float sign = half == 0 ? 1.0f : -1.0f;
            const float a0 = axis + sign * b0, a1 = axis + sign * b1;
            auto on = [&](float deg, float radius) {
                return centre + Vec2{std::cos(deg * kDegToRad), std::sin(deg * kDegToRad)} * radius;
            };
            Object* piece = e.Create(std::string(name) + (side == 0 ? "Top" : "Bottom"), parent);
            piece->tag = "Paddle";
            std::vector<Vec2> face;
            constexpr int kSteps = 4;
            for (int i = 0; i <= kSteps; ++i)
                face.push_back(on(a0 + (a1 - a0) * static_cast<float>(i) / kSteps, kFaceRadius));
            auto* edge = piece->Add<EdgeCollider>();
            edge->twoSided = true;
            edge->restitution = 1;
            edge->SetPoints(std::move(face));
            auto* cap = piece->Add<CircleCollider>();
            cap->radius = kHalf;
            cap->restitution = 1;
            cap->offset = on(a1, kFaceRadius + kHalf);

            auto* look = piece->Add<ShapeSprite>();
            look->blend = BlendMode::Additive;
            const float lo = std::fmin(a0, a1), hi = std::fmax(a0, a1);
            look->Add(VectorShape::Arc(kFaceRadius + kHalf, arena::kPaddleThickness, lo, hi, color,
                                       centre)
                          .WithGlow(8, 0.5f));
            look->Add(VectorShape::Arc(kFaceRadius + kHalf, 2.5f, lo, hi, kPaddleCore, centre));
        }
    }
}

Object* BuildPieces(Engine& e, const char* name, float fromDeg, float toDeg,
                    Color color = kPaddleColor) {
    Object* root = e.Create(name);
    AddPaddleArcs(e, root, name, fromDeg, toDeg, color);
    return root;
}

}  // namespace

Template PaddleAssemblyTemplate() {
    return {"PaddleAssembly", [](Engine& e) {
                Object* a = e.Create("PaddleAssembly");
                auto* body = a->Add<Rigidbody>();
                body->type = BodyType::Kinematic;
                auto* turn = a->Add<RotatePaddles>();

                // First child: the top grip, the assembly's local upper half (shown only where
                // the level has one). Nearer than the bottom grip so it wins in its half.
                Object* top = e.Create("TopGrip", a);
                auto* topArea = top->Add<TouchArea>();
                topArea->offset = {0, 2000};
                topArea->size = {8000, 4000};
                top->Add<MovePaddles2>();
                Object* marker = e.Create("fingerPoint2", top);
                marker->localPosition = {0, 300, 0};
                turn->fingerPoint2 = marker;

                // The bottom grip takes a finger anywhere on the screen.
                Object* bottom = e.Create("BottomGrip", a);
                bottom->localPosition.z = 1;
                auto* bottomArea = bottom->Add<TouchArea>();
                bottomArea->shape = TouchArea::Shape::Circle;
                bottomArea->radius = 8000;
                bottom->Add<MovePaddles>();

                Object* finger = e.Create("FingerPoint", a);
                finger->localPosition = {0, -330, 0};

                AddPaddleArcs(e, a, "Paddle", 0, arena::kPaddleCore);
                // On the assembly, which hears the contacts of all its pieces: a rebound that
                // touches two pieces at once scores once.
                a->Add<Score>();
                a->Add<ScoreArcade>();
                return a;
            }};
}

Template NormalPaddlePiecesTemplate() {
    return {"NormalPaddleEx", [](Engine& e) {
                return BuildPieces(e, "NormalPaddleEx", arena::kPaddleCore, arena::kPaddleNormal);
            }};
}

Template WidePaddlePiecesTemplate() {
    return {"PaddleExtentions", [](Engine& e) {
                // In the power-up green, so a wide paddle reads as one at a glance.
                return BuildPieces(e, "PaddleExtentions", arena::kPaddleNormal, arena::kPaddleWide,
                                   kWideColor);
            }};
}

}  // namespace gb
