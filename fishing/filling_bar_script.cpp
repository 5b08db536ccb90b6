/*
 * Keeps the wanted fill as a fraction and lets each Update set the image's width to that share of
 * the size measured in Start, so resizing never compounds: a 200-wide image at 0.25 becomes 50
 * wide, its height unchanged.
 */
#include "fishing/filling_bar_script.h"

#include <algorithm>
#include <cmath>

#include "engine/ui_image.h"
#include "engine/ui_rect_transform.h"

void FillingBarScript::SetFillPercentage(float fraction) {
    // A fill set before the bar's first frame is kept: popups set it as they open.
    fillFraction = std::isnan(fraction) ? 0.0f : std::clamp(fraction, 0.0f, 1.0f);
}

void FillingBarScript::SetFillColor(float red, float green, float blue, float alpha) {
    // A colour set before Start has measured the image is dropped, unlike a fill fraction.
    if (barReady && fillImage) fillImage->SetColor(glm::vec4(red, green, blue, alpha));
}

void FillingBarScript::Start() {
    fillImage = GetComponent<engine::Image>();
    const engine::Handle<engine::RectTransform> rect =
        fillImage ? fillImage->rectTransform() : nullptr;
    if (!rect) return;
    fullSize = rect->size();
    barReady = true;
}

void FillingBarScript::Update() {
    if (!barReady || !fillImage) return;
    if (const engine::Handle<engine::RectTransform> rect = fillImage->rectTransform()) {
        rect->SetSize(glm::vec2(fillFraction * fullSize.x, fullSize.y));
    }
}
