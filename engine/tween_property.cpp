/*
 * Translates between a property name and the component that holds its value, packing it into four
 * floats. ReadProperty and WriteProperty look up the same components in the same order, so a
 * tween's start value comes from the place its later values go to. Components are looked up on
 * each call, and an object without the needed one gives an empty or false answer.
 */
#include "engine/tween_property.h"

#include "engine/scene_object.h"
#include "engine/ui_canvas_group.h"
#include "engine/ui_graphic.h"
#include "engine/ui_rect_transform.h"

namespace engine {

std::optional<glm::vec4> ReadProperty(const SceneObject& object, AnimatedProperty property) {
    const Transform& t = object.transform();
    switch (property) {
        case AnimatedProperty::LocalPosition:
            // Unused floats are 0 here, so they also stay 0 when blended with a target padded the
            // same way.
            return glm::vec4(t.localPosition(), 0.0f);
        case AnimatedProperty::LocalScale:
            return glm::vec4(t.localScale(), 0.0f);
        case AnimatedProperty::LocalEulerAngles:
            // Derived from the stored rotation, so angles may not read back as written: a y of -90
            // comes back as about 270.
            return glm::vec4(t.localEulerAngles(), 0.0f);
        case AnimatedProperty::AnchoredPosition:
        case AnimatedProperty::SizeDelta: {
            Handle<RectTransform> rt = object.GetComponent<RectTransform>();
            if (!rt) return std::nullopt;
            const glm::vec2 v = property == AnimatedProperty::AnchoredPosition
                                    ? rt->anchoredPosition()
                                    : rt->sizeDelta();
            return glm::vec4(v, 0.0f, 0.0f);
        }
        case AnimatedProperty::Alpha:
            // A CanvasGroup hides the graphic's own alpha from this property. WriteProperty must
            // keep the same preference, or a fade would start from one component's alpha and
            // change the other's.
            if (Handle<CanvasGroup> group = object.GetComponent<CanvasGroup>()) {
                return glm::vec4(group->alpha(), 0.0f, 0.0f, 0.0f);
            }
            if (Handle<Graphic> g = object.GetComponent<Graphic>()) {
                return glm::vec4(g->alpha(), 0.0f, 0.0f, 0.0f);
            }
            return std::nullopt;
        case AnimatedProperty::Color:
            if (Handle<Graphic> g = object.GetComponent<Graphic>()) return g->color();
            return std::nullopt;
    }
    // Reached only by a value that matches no enumerator, as the cases above all return.
    return std::nullopt;
}

bool WriteProperty(SceneObject& object, AnimatedProperty property, glm::vec4 value) {
    Transform& t = object.transform();
    switch (property) {
        case AnimatedProperty::LocalPosition:
            t.SetLocalPosition(glm::vec3(value));
            return true;
        case AnimatedProperty::LocalScale:
            t.SetLocalScale(glm::vec3(value));
            return true;
        case AnimatedProperty::LocalEulerAngles:
            t.SetLocalEulerAngles(glm::vec3(value));
            return true;
        case AnimatedProperty::AnchoredPosition:
        case AnimatedProperty::SizeDelta: {
            Handle<RectTransform> rt = object.GetComponent<RectTransform>();
            if (!rt) return false;
            if (property == AnimatedProperty::AnchoredPosition) {
                // The conversion to vec2 drops z and w, so whatever they carry has no effect.
                rt->SetAnchoredPosition(glm::vec2(value));
            } else {
                rt->SetSizeDelta(glm::vec2(value));
            }
            return true;
        }
        case AnimatedProperty::Alpha:
            if (Handle<CanvasGroup> group = object.GetComponent<CanvasGroup>()) {
                // Only x is used; the graphic's branch below likewise passes on a single float,
                // whereas Color replaces all four channels, alpha included.
                group->SetAlpha(value.x);
                return true;
            }
            if (Handle<Graphic> g = object.GetComponent<Graphic>()) {
                g->SetAlpha(value.x);
                return true;
            }
            return false;
        case AnimatedProperty::Color:
            if (Handle<Graphic> g = object.GetComponent<Graphic>()) {
                g->SetColor(value);
                return true;
            }
            return false;
    }
    return false;
}

}  // namespace engine
