#pragma once
// On a landscape screen, folds every window taller than the screen into two columns side by
// side, so it keeps its size instead of shrinking to fit; a document window that cannot be cut
// gives up height from its scrolling text instead. Remembers what it changed, so that a turn
// back to portrait (or to a screen with more room) puts every window back as it was built.
// Used by ScreenArrangement once the scene's layout classes have placed their elements.

#include <vector>

#include "platform/core/Core.h"

namespace gb {

class LandscapeWindows {
public:
    /// Folds or compresses every window of `e` too tall for a `screen`-pixel landscape screen
    /// (nothing in portrait). Windows already folded are left as they are: Unfold first.
    void Fold(Engine& e, Vec2 screen);
    /// Puts every window Fold changed back as it was: its pieces in their frame in their order,
    /// the frame and the scrolling text at their built sizes.
    void Unfold();

private:
    struct Folded {
        Ref<Object> frame;
        Vec2 size;                        // the frame's size delta before
        std::vector<Ref<Object>> pieces;  // the frame's children, in order
        Ref<Object> left, right;
    };
    struct Moved {
        Ref<Object> piece;
        float dy, dh;  // added to its position and to its height
    };
    struct Compressed {
        Ref<Object> frame;
        float excess;
        std::vector<Moved> moved;
    };
    bool Compress(Object* frame, float excess);
    void FoldFrame(Engine& e, Object* frame, float roomHeight);

    std::vector<Folded> folded_;
    std::vector<Compressed> compressed_;
};

}  // namespace gb
