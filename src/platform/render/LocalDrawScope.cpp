/*
 * Maps an object's local space to the painter's by composing its parent chain, holding that
 * transform from constructor to destructor, so nested scopes must end in reverse order.
 */
#include "platform/render/LocalDrawScope.h"

namespace gb {

Transform2D LocalDrawScope::ToWorld(const Object& object) {
    Transform2D m;
    for (const Object* o = &object; o; o = o->parent()) {
        // Child first, then each parent; scaling precedes translation, so an object's scale leaves
        // its own position alone.
        m = m.Then(Transform2D::ScaleBy(o->localScale.x, o->localScale.y))
                .Then(Transform2D::Rotate(o->localRotation))
                .Then(Transform2D::Translate(o->localPosition.x, o->localPosition.y));
    }
    return m;
}

LocalDrawScope::LocalDrawScope(Painter& painter, const Object& object)
    : painter_(painter), saved_(painter.GetTransform()) {
    painter_.SetTransform(ToWorld(object).Then(saved_));
}

LocalDrawScope::~LocalDrawScope() {
    painter_.SetTransform(saved_);
}

}  // namespace gb
