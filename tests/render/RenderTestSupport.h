#pragma once
// Shared fixture for the render tests: an offscreen software target cleared to black.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "platform/render/OffscreenTarget.h"

namespace gb {

class TargetTest : public ::testing::Test {
protected:
    static constexpr int kSize = 200;

    void SetUp() override {
        std::string error;
        target_ = OffscreenTarget::Create(kSize, kSize, &error);
        ASSERT_TRUE(target_) << error;
        painter().Clear(Color(0, 0, 0));
    }
    SdlPainter& painter() { return target_->Painter(); }
    /// Red channel of a pixel: the tests draw white or red on black.
    int Red(int x, int y) { return target_->Pixel(x, y).r; }
    /// The first lit pixel outside `box` (inclusive pixel bounds), or "" if there is none.
    std::string LitOutside(int x0, int y0, int x1, int y1) {
        auto pixels = target_->ReadPixels();
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if ((x < x0 || x > x1 || y < y0 || y > y1) && pixels[y * kSize + x].r > 0)
                    return std::to_string(x) + "," + std::to_string(y);
        return "";
    }
    struct Box {
        int x0, y0, x1, y1;  // inclusive; x0 > x1 when nothing is lit
        bool Empty() const { return x0 > x1; }
    };
    /// Pixel bounds of everything lit.
    Box LitBounds() {
        auto pixels = target_->ReadPixels();
        Box b{kSize, kSize, -1, -1};
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (pixels[y * kSize + x].r > 0) {
                    b.x0 = std::min(b.x0, x), b.x1 = std::max(b.x1, x);
                    b.y0 = std::min(b.y0, y), b.y1 = std::max(b.y1, y);
                }
        return b;
    }

    std::unique_ptr<OffscreenTarget> target_;
};

}  // namespace gb
