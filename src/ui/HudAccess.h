#pragma once
// Small null-safe helpers through which the game's interface classes show and hide scene
// elements, set texts, colours, slider values and anchored positions, and play the click.
// A reference the scene left unset is skipped, so a partly built scene never crashes.

#include <string>

#include "audio/SoundManager.h"
#include "platform/core/Core.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UIElement.h"

namespace gb::hud {

inline void SetShown(const Ref<Object>& o, bool on) {
    if (o) o->SetActive(on);
}
inline void Show(const Ref<Object>& o) {
    SetShown(o, true);
}
inline void Hide(const Ref<Object>& o) {
    SetShown(o, false);
}
/// Shown in the scene: the element and all its parents are active.
inline bool IsShown(const Ref<Object>& o) {
    return o && o->IsShown();
}

/// Text set as it stands, without the text lookup.
inline void SetText(const Ref<Label>& l, const std::string& text) {
    if (l) l->SetText(text);
}
/// Text looked up by its English key (and looked up again on re-translation).
inline void SetKey(const Ref<Label>& l, const std::string& englishKey) {
    if (l) l->SetKey(englishKey);
}
inline std::string TextOf(const Ref<Label>& l) {
    return l ? l->text() : std::string();
}

/// The colour of the element's image; white when it has none.
inline Color ColorOf(const Ref<Object>& o) {
    if (o)
        if (auto* img = o->Get<Image>()) return img->color;
    return Color{1, 1, 1, 1};
}
inline void SetColor(const Ref<Object>& o, Color c) {
    if (o)
        if (auto* img = o->Get<Image>()) img->color = c;
}

/// Sets a slider's value; its change handler runs only if the value changes.
inline void SetSliderValue(const Ref<Slider>& s, float value) {
    if (s) s->SetValue(value);
}

inline void SetAnchoredPosition(const Ref<Object>& o, Vec2 position) {
    if (o)
        if (auto* e = o->Get<UIElement>()) e->anchoredPosition = position;
}
inline Vec2 AnchoredPosition(const Ref<Object>& o) {
    if (o)
        if (auto* e = o->Get<UIElement>()) return e->anchoredPosition;
    return {};
}
inline void SetScale(const Ref<Object>& o, Vec2 scale) {
    if (o) o->localScale = scale;
}

/// The button click every handler plays first.
inline void Click() {
    if (SoundManager::instance) SoundManager::instance->ButtonClick();
}

}  // namespace gb::hud
