#include "platform/physics/RecordTable.h"

namespace gb {
namespace {

uint64_t Pack(uint32_t slot, uint32_t generation) {
    return (uint64_t{generation} << 32) | slot;
}
uint32_t SlotPart(uint64_t value) {
    return static_cast<uint32_t>(value & 0xffffffffu);
}
uint32_t GenerationPart(uint64_t value) {
    return static_cast<uint32_t>(value >> 32);
}

}  // namespace

RecordTable::RecordTable() {
    tags_.emplace_back();
    tagIndex_.emplace(std::string(), 0);
}

uint32_t RecordTable::NewBody() {
    ++liveBodies_;
    if (!freeBodies_.empty()) {
        uint32_t slot = freeBodies_.back();
        freeBodies_.pop_back();
        return slot;
    }
    bodies_.emplace_back();
    return static_cast<uint32_t>(bodies_.size() - 1);
}

void RecordTable::FreeBody(uint32_t slot) {
    BodyRecord& r = bodies_[slot];
    uint32_t generation = r.generation + 1;
    // Generation 0 would make a zero handle possible for slot 0.
    if (generation == 0) generation = 1;
    r = BodyRecord{};
    r.generation = generation;
    freeBodies_.push_back(slot);
    --liveBodies_;
}

uint32_t RecordTable::NewShape() {
    if (!freeShapes_.empty()) {
        uint32_t slot = freeShapes_.back();
        freeShapes_.pop_back();
        shapes_[slot].alive = true;
        return slot;
    }
    shapes_.emplace_back();
    shapes_.back().alive = true;
    return static_cast<uint32_t>(shapes_.size() - 1);
}

void RecordTable::FreeShape(uint32_t slot) {
    ShapeRecord& r = shapes_[slot];
    uint32_t generation = r.generation + 1;
    if (generation == 0) generation = 1;
    r = ShapeRecord{};
    r.generation = generation;
    freeShapes_.push_back(slot);
}

BodyRecord* RecordTable::Body(BodyId id) {
    return const_cast<BodyRecord*>(static_cast<const RecordTable*>(this)->Body(id));
}

const BodyRecord* RecordTable::Body(BodyId id) const {
    uint32_t slot = SlotPart(id.value);
    if (!id || slot >= bodies_.size()) return nullptr;
    const BodyRecord& r = bodies_[slot];
    return r.body && r.generation == GenerationPart(id.value) ? &r : nullptr;
}

ShapeRecord* RecordTable::Shape(ShapeId id) {
    return const_cast<ShapeRecord*>(static_cast<const RecordTable*>(this)->Shape(id));
}

const ShapeRecord* RecordTable::Shape(ShapeId id) const {
    uint32_t slot = SlotPart(id.value);
    if (!id || slot >= shapes_.size()) return nullptr;
    const ShapeRecord& r = shapes_[slot];
    return r.alive && r.generation == GenerationPart(id.value) ? &r : nullptr;
}

BodyId RecordTable::BodyHandle(uint32_t slot) const {
    return BodyId{Pack(slot, bodies_[slot].generation)};
}

ShapeId RecordTable::ShapeHandle(uint32_t slot) const {
    return ShapeId{Pack(slot, shapes_[slot].generation)};
}

uint32_t RecordTable::TagOf(const ShapeRecord& shape) const {
    return shape.ownTag ? shape.tag : bodies_[shape.bodySlot].tag;
}

uint64_t RecordTable::OwnerOf(const ShapeRecord& shape) const {
    return shape.owner != 0 ? shape.owner : bodies_[shape.bodySlot].owner;
}

uint32_t RecordTable::Intern(std::string_view tag) {
    std::string key(tag);
    auto it = tagIndex_.find(key);
    if (it != tagIndex_.end()) return it->second;
    uint32_t index = static_cast<uint32_t>(tags_.size());
    tags_.push_back(key);
    tagIndex_.emplace(std::move(key), index);
    return index;
}

}  // namespace gb
