/*
 * Runs the pointer step of a frame: each touch opens, moves or ends a Press, and the press
 * remembers the receivers found when the finger went down. Later drags and the release go to those
 * remembered receivers, whatever lies under the finger by then. Handlers may change the scene, the
 * selection or this component, so the code works on copies and looks presses up again by finger
 * id. Typed text goes out last, to the selected object.
 */
#include "engine/ui_event_system.h"

#include <algorithm>

#include "engine/ui_graphic.h"
#include "engine/ui_pointer_event.h"
#include "engine/ui_raycast.h"
#include "engine/ui_selectable.h"

namespace engine {

namespace {

// The first object from `from` upwards with a listening (active and enabled) receiver of that
// kind.
template <class Receiver>
Handle<SceneObject> FindReceiver(const Handle<SceneObject>& from) {
    for (SceneObject* o = from.get(); o; o = o->parentObject()) {
        // The callback returns true to keep looking, so the walk reports true only if it met no
        // listening receiver; one listening component is enough to stop at this object.
        const bool none = o->ForEachComponent<Receiver>(
            [](Component& c, Receiver&) { return !c.isActiveAndEnabled(); });
        if (!none) return o->handle();
    }
    return {};
}

// Unlike FindReceiver, looks at this one object only and returns the component itself, or null if
// none listens. The pointer is not tracked, so use it at once and don't keep it across handlers.
template <class Receiver>
Receiver* FirstListening(const Handle<SceneObject>& object) {
    Receiver* found = nullptr;
    if (!object) return nullptr;
    object->ForEachComponent<Receiver>([&found](Component& c, Receiver& r) {
        if (!c.isActiveAndEnabled()) return true;
        found = &r;
        return false;
    });
    return found;
}

// Calls `fn` on every listening receiver of that kind on `object`.
template <class Receiver, class Fn>
void Notify(const Handle<SceneObject>& object, Fn&& fn) {
    if (!object) return;
    object->ForEachComponent<Receiver>([&fn](Component& c, Receiver& r) {
        if (c.isActiveAndEnabled()) fn(r);
        return true;
    });
}

Handle<SceneObject> HitObject(const World& world, glm::vec2 point) {
    Handle<Graphic> hit = RaycastUI(world, point);
    return hit ? hit->gameObject().handle() : Handle<SceneObject>();
}

}  // namespace

namespace {
// Every event system that has woken, in the order they woke: finding the current one does not
// search the world's components. One list per thread, as worlds run on one thread each.
std::vector<EventSystem*>& Awoken() {
    // Holds raw pointers: Awake adds them and the destructor takes them out, so an entry doesn't
    // outlive its event system.
    thread_local std::vector<EventSystem*> awoken;
    return awoken;
}
}  // namespace

EventSystem::~EventSystem() {
    if (hook_ != 0) world().RemoveFrameHook(hook_);
    std::erase(Awoken(), this);
}

void EventSystem::Awake() {
    Awoken().push_back(this);
}

Handle<EventSystem> EventSystem::Current(const World& world) {
    for (EventSystem* e : Awoken()) {
        // The list is shared by all worlds on this thread, hence the world check.
        if (&e->world() == &world && e->gameObject().activeInHierarchy()) {
            return Handle<EventSystem>(e);
        }
    }
    return {};
}

bool EventSystem::IsScreenPointOverUI(const World& world, glm::vec2 screenPoint) {
    return static_cast<bool>(RaycastUI(world, screenPoint));
}

bool EventSystem::IsScreenPointOverControl(const World& world, glm::vec2 screenPoint) {
    const Handle<SceneObject> hit = HitObject(world, screenPoint);
    if (!hit) return false;
    // Only the topmost graphic counts: a plain picture covering a button makes this false, even
    // though the button lies beneath.
    return FindReceiver<PointerDownReceiver>(hit) || FindReceiver<PointerClickReceiver>(hit) ||
           FindReceiver<PointerDragReceiver>(hit);
}

bool EventSystem::IsPointerOverUI(const World& world, int fingerId) {
    for (const Touch& t : world.input().touches()) {
        if ((fingerId == -1 || t.fingerId == fingerId) && IsScreenPointOverUI(world, t.position)) {
            return true;
        }
    }
    return false;
}

void EventSystem::SetSelectedObject(Handle<SceneObject> object) {
    // Selecting the same object again sends no events. Otherwise selected_ changes before the
    // notifications, so an OnDeselect handler that asks for the selection already sees the new
    // one.
    if (selected_ == object) return;
    const Handle<SceneObject> old = selected_;
    selected_ = std::move(object);
    Notify<Selectable>(old, [](Selectable& s) { s.OnDeselect(); });
    Notify<Selectable>(selected_, [](Selectable& s) { s.OnSelect(); });
}

void EventSystem::OnEnable() {
    // A hook id of 0 means not registered, which keeps the frame hook from being added twice.
    if (hook_ == 0)
        hook_ = world().AddFrameHook(FramePoint::PointerEvents, [this] { ProcessFrame(); });
}

void EventSystem::OnDisable() {
    if (hook_ != 0) world().RemoveFrameHook(hook_);
    hook_ = 0;
    // A finger still down at this point has no press any more, so its later moves and release do
    // nothing until it goes down again.
    presses_.clear();
}

void EventSystem::ProcessFrame() {
    // With several event systems in a world, only the current one handles touches, so no touch is
    // delivered twice.
    if (Current(world()) != this) return;
    // A copy: handlers may do anything, even turn this event system off.
    const std::vector<Touch> touches = world().input().touches();
    for (const Touch& touch : touches) {
        // Checked again for each touch, since a handler of the previous one may have switched this
        // component off.
        if (!isActiveAndEnabled()) return;
        switch (touch.phase) {
            case TouchPhase::Began:
                BeginPress(touch);
                break;
            case TouchPhase::Moved:
                DragPress(touch);
                break;
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                EndPress(touch, true);
                break;
            case TouchPhase::Canceled:
                EndPress(touch, false);
                break;
        }
    }
    // Closes presses whose finger is no longer in the input. The copy is needed because EndPress
    // erases from presses_; a press already ended by a handler is simply not found there.
    const std::vector<Press> open = presses_;
    for (const Press& p : open) {
        const bool listed = std::any_of(touches.begin(), touches.end(),
                                        [&p](const Touch& t) { return t.fingerId == p.fingerId; });
        if (!listed && isActiveAndEnabled()) {
            Touch gone;
            gone.fingerId = p.fingerId;
            // A press doesn't record later positions, so the cancel reports where the finger went
            // down.
            gone.position = p.pressPosition;
            EndPress(gone, false);
        }
    }
    // Runs after the touches, so a control selected by a tap this frame already receives this
    // frame's text.
    if (isActiveAndEnabled()) DeliverTypedText();
}

PointerEventData EventSystem::DataFor(const Touch& touch, const Press& press) const {
    PointerEventData data;
    data.fingerId = touch.fingerId;
    data.position = touch.position;
    data.pressPosition = press.pressPosition;
    data.delta = touch.deltaPosition;
    // This is the hit from the press, also during drags; EndPress replaces it when the release may
    // click.
    data.hitObject = press.hit;
    data.pressObject = press.downReceiver;
    data.selectedObject = selected_;
    return data;
}

void EventSystem::BeginPress(const Touch& touch) {
    // A second Began without an end: the first press is over, without a click.
    EndPress(touch, false);

    Press press;
    press.fingerId = touch.fingerId;
    press.pressPosition = touch.position;
    press.hit = HitObject(world(), touch.position);

    const Handle<SceneObject> control = FindReceiver<Selectable>(press.hit);
    const Selectable* selectable = FirstListening<Selectable>(control);
    // The nearest listening Selectable decides: if it is not interactable the selection is
    // cleared, and controls further up are not tried.
    SetSelectedObject(selectable && selectable->IsInteractable() ? control : Handle<SceneObject>());

    // Each kind of receiver is searched for separately, so a press on a button inside a draggable
    // parent can click the button and drag the parent.
    press.downReceiver = FindReceiver<PointerDownReceiver>(press.hit);
    press.clickReceiver = FindReceiver<PointerClickReceiver>(press.hit);
    press.dragReceiver = FindReceiver<PointerDragReceiver>(press.hit);
    // Stored before the handlers run, and not touched afterwards: a handler that disables this
    // component empties presses_, while the local copy stays valid.
    presses_.push_back(press);

    const PointerEventData data = DataFor(touch, press);
    Notify<PointerDownReceiver>(press.downReceiver,
                                [&data](PointerDownReceiver& r) { r.OnPointerDown(data); });
}

void EventSystem::DragPress(const Touch& touch) {
    const auto it = std::find_if(presses_.begin(), presses_.end(),
                                 [&touch](const Press& p) { return p.fingerId == touch.fingerId; });
    if (it == presses_.end() || !it->dragReceiver) return;
    if (!it->dragging) {
        const glm::vec2 moved = touch.position - it->pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Compares squared lengths, which saves a square root. With threshold 10, a move of (6, 7)
        // gives 85 < 100 and is held back; (6, 8) gives 100 and starts the drag.
        if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        it->dragging = true;
    }
    const PointerEventData data = DataFor(touch, *it);
    const Handle<SceneObject> receiver = it->dragReceiver;  // `it` may not survive the handlers
    Notify<PointerDragReceiver>(receiver, [&data](PointerDragReceiver& r) { r.OnDrag(data); });
}

void EventSystem::EndPress(const Touch& touch, bool mayClick) {
    const auto it = std::find_if(presses_.begin(), presses_.end(),
                                 [&touch](const Press& p) { return p.fingerId == touch.fingerId; });
    if (it == presses_.end()) return;
    const Press press = *it;
    // Erased before any handler runs, so a handler that leads back here cannot end the same press
    // twice.
    presses_.erase(it);

    PointerEventData data = DataFor(touch, press);
    if (mayClick) data.hitObject = HitObject(world(), touch.position);
    // Receivers are compared, not the graphics hit: pressing a button's label and releasing on its
    // background still clicks. The click goes out before OnPointerUp because
    // Button::OnPointerClick requires the finger to be pressing it still.
    if (mayClick && press.clickReceiver &&
        FindReceiver<PointerClickReceiver>(data.hitObject) == press.clickReceiver) {
        Notify<PointerClickReceiver>(press.clickReceiver,
                                     [&data](PointerClickReceiver& r) { r.OnPointerClick(data); });
    }
    Notify<PointerDownReceiver>(press.downReceiver,
                                [&data](PointerDownReceiver& r) { r.OnPointerUp(data); });
}

void EventSystem::DeliverTypedText() {
    const std::string& typed = world().input().typedText();
    if (typed.empty()) return;
    Notify<Selectable>(selected_, [&typed](Selectable& s) { s.OnTextTyped(typed); });
}

}  // namespace engine
