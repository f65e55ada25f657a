#pragma once
// Floating texts draw on the "UI" layer, above every world picture.

#include "platform/core/Object.h"
#include "platform/render/TextMesh.h"

namespace gb {

constexpr int kUiSortingOrder = 100;

/// Puts the object's text mesh on the UI layer and returns it (nullptr when it has none).
inline TextMesh* PutOnUiLayer(Object& o) {
    TextMesh* t = o.Get<TextMesh>();
    if (t) t->sortingOrder = kUiSortingOrder;
    return t;
}

}  // namespace gb
