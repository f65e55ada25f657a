/*
 * Keeps weak references to registered single objects and lists the live ones by class name.
 */
#include "platform/core/Single.h"

#include <algorithm>
#include <utility>

namespace gb {

namespace {
std::vector<Ref<Behaviour>>& Registry() {
    static std::vector<Ref<Behaviour>> singles;
    return singles;
}
}  // namespace

void RegisterSingle(Behaviour* b) {
    auto& r = Registry();
    // Dropping dead references here keeps the list from growing each time an instance is replaced.
    std::erase_if(r, [](const Ref<Behaviour>& s) { return !s; });
    r.emplace_back(b);
}

std::vector<Behaviour*> LiveSingles() {
    std::vector<Behaviour*> out;
    for (auto& s : Registry())
        if (s) out.push_back(s.get());
    // Compares the text, not the pointers; equal names keep their registration order.
    std::stable_sort(out.begin(), out.end(), [](Behaviour* a, Behaviour* b) {
        return std::string(a->TypeName()) < std::string(b->TypeName());
    });
    return out;
}

}  // namespace gb
