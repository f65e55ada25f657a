/*
 * Hands out slots for body and shape records and gives each distinct tag text one lasting index.
 * The slot freed last is reused first, and freeing raises the record's generation, so handles made
 * before no longer match. Adding a record may move the others in memory, so references to them
 * must not be held across it.
 */
#include "platform/physics/RecordTable.h"

namespace gb {

RecordTable::RecordTable() {
    tags_.emplace_back();
    tagIndex_.emplace(std::string(), 0);
}

// Body() refuses the slot's handle until the caller sets the record's `body` pointer.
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
    // Read before the reset below, which would put the generation back to 1.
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

uint32_t RecordTable::Intern(std::string_view tag) {
    std::string key(tag);
    auto it = tagIndex_.find(key);
    if (it != tagIndex_.end()) return it->second;
    uint32_t index = static_cast<uint32_t>(tags_.size());
    // Copied before the next line moves `key` away.
    tags_.push_back(key);
    tagIndex_.emplace(std::move(key), index);
    return index;
}

}  // namespace gb
