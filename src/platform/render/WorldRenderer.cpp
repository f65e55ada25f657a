/*
 * Gathers the visuals to show, sorts them back to front and draws them through the camera's
 * transform.
 */
#include "platform/render/WorldRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Visual.h"

namespace gb {

SceneCamera& MainCamera() {
    static SceneCamera camera;
    return camera;
}

void DrawWorld(const Engine& engine, const Camera& camera, Painter& painter) {
    struct Item {
        float z;
        int order;
        size_t seq;
        Visual* visual;
    };
    std::vector<Item> items;
    for (auto& o : engine.objects()) {
        if (!o->IsShown()) continue;
        for (auto& b : o->behaviours()) {
            auto* v = dynamic_cast<Visual*>(b.get());
            if (v && v->enabled()) items.push_back({o->Position().z, v->sortingOrder, items.size(), v});
        }
    }
    // Larger z comes first, then lower sorting order. The stable sort leaves full ties in the
    // order they were gathered, so overlapping visuals do not swap places between frames.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.z != b.z) return a.z > b.z;
        return a.order < b.order;
    });
    painter.SetTransform(camera.WorldToPixels());
    for (auto& it : items) {
        painter.SetBlend(it.visual->blend);
        it.visual->Draw(painter);
    }
    // Leaves plain alpha blending and pixel coordinates for whatever draws next.
    painter.SetBlend(BlendMode::Alpha);
    painter.SetTransform(Transform2D::Identity());
}

}  // namespace gb
