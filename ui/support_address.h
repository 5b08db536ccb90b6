// The game's support e-mail address, shown to players who need to contact us.
#pragma once

#include <string>

std::string SupportEmailAddress();
