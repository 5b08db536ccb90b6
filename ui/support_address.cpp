/*
 * Reveals the support address from its HiddenString and returns it as a plain string.
 */
#include "ui/support_address.h"

#include "engine/hidden_string.h"

std::string SupportEmailAddress() {
    return engine::HiddenString("support@brindlecove.com").Reveal();
}
