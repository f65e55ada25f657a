#pragma once
// Small helpers for the scene references game classes hold: show or hide what may be missing,
// set a label's text, spawn a template that may be empty.

#include <string>

#include "platform/core/Core.h"
#include "platform/ui/Label.h"
#include "state/DataManager.h"

namespace gb {

inline void Show(Object* o, bool on) {
    if (o && !o->IsGone()) o->SetActive(on);
}
/// Shows or hides the object of a reference (an object or a behaviour); a missing one is skipped.
template <class T>
void Show(const Ref<T>& r, bool on) {
    if (T* p = r.get()) Show(ObjectOf(p), on);
}

/// Removes the object of a reference if it is still there.
template <class T>
void RemoveRef(const Ref<T>& r) {
    if (T* p = r.get()) ObjectOf(p)->Remove();
}

/// Sets the text of a label as given (no lookup); a missing label is skipped.
inline void SetLabelText(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->SetText(text);
}

/// A copy of `t` at `position` (optionally under `parent`), or nullptr when `t` has no builder.
inline Object* SpawnCopy(Engine& e, const Template& t, Vec3 position, Object* parent = nullptr) {
    return t.build ? e.Spawn(t, position, parent) : nullptr;
}

/// The player record's arcadeStartLevel (6 when there is no record).
inline int ArcadeStartLevel() {
    return DataManager::data ? DataManager::data->arcadeStartLevel : 6;
}

}  // namespace gb
