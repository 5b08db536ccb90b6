/*
 * Reveals the name on every call and returns it as a fresh string.
 */
#include "ui/popup_names.h"

#include "engine/hidden_string.h"

std::string PopupBackdropName() {
    return engine::HiddenString("PopupBackdrop").Reveal();
}
