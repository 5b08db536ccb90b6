// The bands of the fishing screen that popups show and hide: the HUD's own list.
#pragma once

#include "core/ui_area.h"
