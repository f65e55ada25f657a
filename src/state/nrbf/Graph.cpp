/*
 * Lookups over a finished object graph, where a miss gives null and not a fault, and the reading
 * of a primitive's stored bits as floating point.
 */
#include "state/nrbf/Graph.h"

#include <algorithm>

#include "platform/core/BitCast.h"

namespace gb::nrbf {

// A Single sits in the low 32 bits, so 0x3F800000 reads as 1.0f.
float Primitive::AsSingle() const {
    return BitCast<float>(static_cast<uint32_t>(bits));
}
double Primitive::AsDouble() const {
    return BitCast<double>(bits);
}

const Value* ClassObject::Find(std::string_view name) const {
    for (size_t i = 0; i < values.size(); ++i) {
        if (layout->members[i].name == name) return &values[i];
    }
    return nullptr;
}

Value ObjectArray::At(size_t index) const {
    // `items` must stay ascending by index for this binary search; an index without a stored item
    // is a null element.
    auto it = std::lower_bound(items.begin(), items.end(), index,
                               [](const auto& item, size_t i) { return item.first < i; });
    if (it != items.end() && it->first == index) return it->second;
    return {};
}

const ObjectEntry* Graph::Find(int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

const ClassObject* Graph::Root() const {
    const ObjectEntry* entry = Find(rootId);
    return entry ? std::get_if<ClassObject>(&entry->object) : nullptr;
}

}  // namespace gb::nrbf
