// Builds the exciter popup's object tree under a parent the scene builder gives.
#pragma once

#include "engine/handle.h"
#include "engine/scene_object.h"
#include "ui/popup_youre_on_fire_script.h"

// Closed, covering its parent with a clear touch blocker and holding no button. The "Banner"
// carries the title and subtitle; "OnFireParticles" and "FrenzyParticles" are the two kinds'
// effects (inactive until an opening of their kind), "ExciterAudio" the source of their clips.
// The celebration is the default animation of the popup's object: it plays at each opening,
// raises the sound and particle events and ends in AnimationCompleteEvent, which closes the
// popup. Build it before the game manager wakes, so that it finds it.
engine::Handle<PopupYoureOnFireScript> BuildYoureOnFirePopup(engine::SceneObject& parent);
