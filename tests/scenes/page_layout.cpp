#include "tests/scenes/page_layout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "app/desktop/desktop_options.h"
#include "engine/ui_button.h"
#include "engine/ui_graphic.h"
#include "engine/ui_image.h"
#include "engine/ui_raycast.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_scroll_view.h"
#include "engine/ui_selectable.h"
#include "engine/ui_text.h"

namespace scenes_test {

namespace {

// Ink this faint is anti-aliasing, not a stroke.
constexpr Uint8 kInkAlpha = 64;
// A plate this opaque hides what lies under it; one this faint lets it show through.
constexpr float kCoverAlpha = 0.5f;
// Rounding of the placement: texts and plates that meet by less than this do not touch.
constexpr float kSlack = 1.0f;
// Wider than this many heights, a button writes its label beside its icon, not under it.
constexpr float kWideButton = 1.8f;
// The icon's share of a labelled button's height, and the room a label keeps from the plate's
// edge.
constexpr float kLabelledIconShare = 0.5f;
constexpr float kLabelMargin = 3.0f;
// The tallest ink of one line of text, by the font's size.
constexpr float kOneLine = 1.4f;
// How far a drop shadow may lie from the text it shades.
constexpr float kShadowStep = 4.0f;

int TtfStyle(engine::FontStyle style) {
    switch (style) {
        case engine::FontStyle::Bold:
            return TTF_STYLE_BOLD;
        case engine::FontStyle::Italic:
            return TTF_STYLE_ITALIC;
        case engine::FontStyle::BoldItalic:
            return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
        case engine::FontStyle::Normal:
            break;
    }
    return TTF_STYLE_NORMAL;
}

// The game's font at each size it is asked for, opened once.
class Fonts {
  public:
    Fonts() { ready_ = TTF_WasInit() > 0 || TTF_Init() == 0; }
    TTF_Font* At(int pixels, engine::FontStyle style) {
        if (!ready_) return nullptr;
        const auto key = std::make_pair(pixels, TtfStyle(style));
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            TTF_Font* font = TTF_OpenFont(desktop::kDefaultFontPath, pixels);
            if (font) TTF_SetFontStyle(font, key.second);
            it = fonts_.emplace(key, font).first;
        }
        return it->second;
    }

  private:
    bool ready_ = false;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
};

Fonts& TheFonts() {
    static Fonts fonts;
    return fonts;
}

// Canvas units to pixels, as the window scales a text's size.
float CanvasScale(const engine::RectTransform& rect) {
    const float local = rect.rect().height();
    if (!(local > 0.0f)) return 1.0f;
    return rect.screenRect().height() / local;
}

// The plate of the button whose label `label` is: one drawn by the window, which puts an icon
// on it (every button has one); empty for any other text.
engine::Rect PlateOf(const engine::Text& label) {
    const engine::SceneObject* parent = label.gameObject().parentObject();
    const engine::Rect none{glm::vec2(0.0f), glm::vec2(-1.0f)};
    if (!parent) return none;
    const auto button = parent->GetComponent<engine::Button>();
    const auto image = parent->GetComponent<engine::Image>();
    const auto rect = parent->GetComponent<engine::RectTransform>();
    if (!button || !image || !rect || image->sprite() ||
        button->targetGraphic().get() != image.get()) {
        return none;
    }
    return rect->screenRect();
}

bool Wide(const engine::Rect& plate) {
    return plate.width() > plate.height() * kWideButton;
}

// A label on a square button is written under the icon.
engine::TextAlignment PlacedAlignment(const engine::Text& label) {
    const engine::Rect plate = PlateOf(label);
    if (!(plate.height() > 0.0f) || Wide(plate)) return label.alignment();
    return engine::TextAlignment::LowerCenter;
}

// A label on a wide button keeps to the right of the icon.
engine::Rect PlacedBox(const engine::Text& label, engine::Rect box) {
    const engine::Rect plate = PlateOf(label);
    if (!(plate.height() > 0.0f) || !Wide(plate)) return box;
    const float left = plate.min.x + plate.height() * 0.9f;
    if (box.min.x >= left) return box;
    const float right = std::min(box.max().x, plate.max().x - plate.height() * 0.15f);
    return {{left, box.min.y}, {std::max(right - left, 1.0f), box.height()}};
}

engine::Rect Meet(const engine::Rect& a, const engine::Rect& b) {
    return engine::Rect::FromMinMax(glm::max(a.min, b.min), glm::min(a.max(), b.max()));
}

bool Touch(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect m = Meet(a, b);
    return m.width() > kSlack && m.height() > kSlack;
}

bool Holds(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

std::string Path(const engine::SceneObject& object) {
    std::string path = object.name();
    for (const engine::SceneObject* o = object.parentObject(); o; o = o->parentObject()) {
        path = o->name() + "/" + path;
    }
    return path;
}

std::string Describe(const engine::SceneObject& object) {
    std::string said = Path(object);
    if (const auto text = object.GetComponent<engine::Text>(); text && !text->text().empty()) {
        said += " \"" + text->text() + "\"";
    }
    return said;
}

std::string Show(const engine::Rect& r) {
    std::ostringstream out;
    out << "[" << std::lround(r.min.x) << "," << std::lround(r.min.y) << " to "
        << std::lround(r.max().x) << "," << std::lround(r.max().y) << "]";
    return out.str();
}

bool OnPage(const engine::SceneObject& object, const engine::SceneObject& page) {
    return &object == &page || object.IsChildOf(page);
}

struct Drawn {
    const engine::SceneObject* object;
    engine::Rect box;  // the ink of a text, the rectangle of a plate
    bool text;
    float alpha;
};

// A drop shadow: the same words written again a step aside.
bool Shadows(const Drawn& a, const Drawn& b) {
    const auto ta = a.object->GetComponent<engine::Text>();
    const auto tb = b.object->GetComponent<engine::Text>();
    if (!ta || !tb || ta->text() != tb->text()) return false;
    const glm::vec2 step = glm::abs(a.box.min - b.box.min);
    return step.x <= kShadowStep && step.y <= kShadowStep;
}

}  // namespace

engine::Rect TextInk(const engine::SceneObject& textObject) {
    const auto label = textObject.GetComponent<engine::Text>();
    const auto rect = textObject.GetComponent<engine::RectTransform>();
    if (!label || !rect || label->text().empty()) return {glm::vec2(0.0f), glm::vec2(-1.0f)};
    const int pixels = std::clamp(
        static_cast<int>(std::lround(static_cast<float>(label->fontSize()) * CanvasScale(*rect))),
        4, 256);
    TTF_Font* font = TheFonts().At(pixels, label->fontStyle());
    const engine::Rect box = PlacedBox(*label, rect->screenRect());
    if (!font) return box;
    const int wrap = std::max(static_cast<int>(box.width()), 1);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended_Wrapped(
        font, label->text().c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrap));
    if (!drawn) return box;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return box;
    int left = rgba->w, right = -1, top = rgba->h, bottom = -1;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] < kInkAlpha) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    const float w = static_cast<float>(rgba->w), h = static_cast<float>(rgba->h);
    SDL_FreeSurface(rgba);
    if (right < 0) return {glm::vec2(0.0f), glm::vec2(-1.0f)};
    // Placed as the window places it: by column and row of the alignment, from the box's top.
    const int alignment = static_cast<int>(PlacedAlignment(*label));
    const float column = static_cast<float>(alignment % 3);
    const float row = static_cast<float>(alignment / 3);
    const float x0 = std::round(box.min.x + (box.width() - w) * 0.5f * column);
    const float top0 = std::round((box.height() - h) * 0.5f * row);  // down from the box's top
    const float inkTop = box.max().y - top0 - static_cast<float>(top);
    const float inkBottom = box.max().y - top0 - static_cast<float>(bottom + 1);
    return engine::Rect::FromMinMax({x0 + static_cast<float>(left), inkBottom},
                                    {x0 + static_cast<float>(right + 1), inkTop});
}

std::vector<std::string> LayoutFaults(const engine::World& world, const engine::SceneObject& page) {
    std::vector<std::string> faults;
    const engine::Rect screen{glm::vec2(0.0f), glm::vec2(world.screenSize())};

    // Every control of the page within reach.
    for (const auto& control : page.GetComponentsInChildren<engine::Selectable>()) {
        const auto rect = control->gameObject().GetComponent<engine::RectTransform>();
        if (!rect || !control->isActiveAndEnabled()) continue;
        const engine::Rect r = rect->screenRect();
        if (r.width() <= 0.0f || r.height() <= 0.0f) continue;
        if (!Holds(screen, r)) {
            faults.push_back("off screen: " + Describe(control->gameObject()) + " " + Show(r));
        }
    }

    // Every labelled button writes its label on its plate, clear of the icon the window draws
    // there: at the left of a wide button, at the top of a square one.
    for (const auto& button : page.GetComponentsInChildren<engine::Button>()) {
        const engine::SceneObject& object = button->gameObject();
        const auto rect = object.GetComponent<engine::RectTransform>();
        const auto image = object.GetComponent<engine::Image>();
        if (!rect || !image || image->sprite() || button->targetGraphic().get() != image.get() ||
            !button->isActiveAndEnabled() || !(image->drawnColor().a > 0.0f)) {
            continue;
        }
        const engine::SceneObject* label = nullptr;
        for (const auto& text : object.GetComponentsInChildren<engine::Text>()) {
            if (!text->text().empty()) {
                label = &text->gameObject();
                break;
            }
        }
        if (!label) continue;
        const engine::Rect plate = rect->screenRect();
        const engine::Rect ink = TextInk(*label);
        if (!(ink.width() > 0.0f)) continue;
        const engine::Rect inside{plate.min + glm::vec2(kLabelMargin),
                                  plate.size - glm::vec2(2.0f * kLabelMargin)};
        if (!Holds(inside, ink)) {
            faults.push_back("label off its button: " + Describe(*label) + " " + Show(ink) +
                             " on " + Show(plate));
        }
        // A label of one line that the button breaks over two.
        const auto words = label->GetComponent<engine::Text>();
        const float line = static_cast<float>(words->fontSize()) *
                           CanvasScale(*label->GetComponent<engine::RectTransform>());
        if (words->text().find('\n') == std::string::npos && ink.height() > line * kOneLine) {
            faults.push_back("label broken over lines: " + Describe(*label) + " " + Show(ink) +
                             " on " + Show(plate));
        }
        const float side = plate.height() * kLabelledIconShare;
        const bool wide = plate.width() > plate.height() * kWideButton;
        const glm::vec2 iconMin = wide ? glm::vec2(plate.min.x + plate.height() * 0.25f,
                                                   plate.min.y + (plate.height() - side) * 0.5f)
                                       : glm::vec2(plate.min.x + (plate.width() - side) * 0.5f,
                                                   plate.max().y - plate.height() * 0.1f - side);
        const engine::Rect icon{iconMin, glm::vec2(side)};
        if (Touch(icon, ink)) {
            faults.push_back("label under its icon: " + Describe(*label) + " " + Show(ink) +
                             " icon " + Show(icon));
        }
    }

    // The rows of a list: each drawn row says something, lies whole in the list's window (a
    // list at rest shows whole rows) and no two lie over each other (rows copied into a list
    // stand one under another, not half over the row before or the row they were copied from).
    for (const auto& scroll : page.GetComponentsInChildren<engine::ScrollView>()) {
        const auto window = scroll->gameObject().GetComponent<engine::RectTransform>();
        if (!scroll->isActiveAndEnabled() || !scroll->content || !window) continue;
        const engine::Rect shown = window->screenRect();
        const engine::SceneObject& content = *scroll->content;
        std::vector<std::pair<const engine::SceneObject*, engine::Rect>> rows;
        for (std::size_t i = 0; i < content.childCount(); ++i) {
            const engine::Handle<engine::SceneObject> row = content.GetChild(i);
            if (!row) continue;
            const auto stripe = row->GetComponent<engine::Image>();
            const auto rect = row->GetComponent<engine::RectTransform>();
            // A control on a scrolling page is no row of a list.
            if (!stripe || !rect || row->GetComponent<engine::Selectable>() ||
                !stripe->isActiveAndEnabled() || !(stripe->drawnColor().a > 0.0f)) {
                continue;
            }
            const engine::Rect box = rect->screenRect();
            const auto texts = row->GetComponentsInChildren<engine::Text>();
            const bool says = std::any_of(texts.begin(), texts.end(), [](const auto& text) {
                return text->isActiveAndEnabled() && !text->text().empty();
            });
            if (!says) faults.push_back("empty row in a list: " + Describe(*row) + " " + Show(box));
            for (const auto& [other, otherBox] : rows) {
                if (Touch(box, otherBox)) {
                    faults.push_back("rows over each other: " + Describe(*other) + " " +
                                     Show(otherBox) + " and " + Describe(*row) + " " + Show(box));
                }
            }
            rows.emplace_back(row.get(), box);
        }
        // Rows all of one size make a list; a page of assorted parts may run on below its window.
        const bool list =
            rows.size() > 1 && std::all_of(rows.begin(), rows.end(), [&](auto& r) {
                return std::abs(r.second.width() - rows.front().second.width()) <= kSlack &&
                       std::abs(r.second.height() - rows.front().second.height()) <= kSlack;
            });
        for (const auto& [row, box] : rows) {
            if (list && Touch(shown, box) && !Holds(shown, box)) {
                faults.push_back("row half out of its list: " + Describe(*row) + " " + Show(box) +
                                 " in " + Show(shown));
            }
        }
    }

    // What the window draws, back to front.
    std::vector<Drawn> drawn;
    engine::ForEachGraphicInDrawOrder(
        world, [&](engine::Graphic& graphic, const engine::CanvasGroupState&) {
            const float alpha = graphic.drawnColor().a;
            if (!(alpha > 0.0f)) return;
            const engine::SceneObject& object = graphic.gameObject();
            if (dynamic_cast<const engine::Text*>(&graphic)) {
                const engine::Rect ink = TextInk(object);
                if (ink.width() > 0.0f && ink.height() > 0.0f)
                    drawn.push_back({&object, ink, true, alpha});
                return;
            }
            const auto rect = graphic.rectTransform();
            if (!rect) return;
            const engine::Rect r = rect->screenRect();
            if (r.width() > 0.0f && r.height() > 0.0f) drawn.push_back({&object, r, false, alpha});
        });

    // A text is dimmed when something drawn later covers all of it; cut when a plate or a
    // picture drawn later covers part of it.
    auto covers = [&](std::size_t text, std::size_t cover) {
        return !drawn[cover].text && drawn[cover].alpha >= kCoverAlpha &&
               !drawn[text].object->IsChildOf(*drawn[cover].object) &&
               Touch(drawn[text].box, drawn[cover].box);
    };
    std::vector<bool> dimmed(drawn.size(), false);
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].text) continue;
        for (std::size_t j = i + 1; j < drawn.size() && !dimmed[i]; ++j) {
            dimmed[i] = covers(i, j) && Holds(drawn[j].box, drawn[i].box);
        }
        if (dimmed[i]) continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (!covers(i, j)) continue;
            if (OnPage(*drawn[i].object, page) || OnPage(*drawn[j].object, page)) {
                faults.push_back("cut: " + Describe(*drawn[i].object) + " " + Show(drawn[i].box) +
                                 " under " + Describe(*drawn[j].object) + " " + Show(drawn[j].box));
            }
        }
    }

    // A text or a control of the page half on a plate and half off it: it hangs off the panel's
    // edge, or straddles a band's. The topmost plate under it must hold it whole. Covers of the
    // whole screen are no panels.
    auto plate = [&](std::size_t j) {
        return !drawn[j].text && drawn[j].alpha >= kCoverAlpha && OnPage(*drawn[j].object, page) &&
               !Holds(drawn[j].box, screen);
    };
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const bool control = bool(drawn[i].object->GetComponent<engine::Selectable>());
        if (!(drawn[i].text || control) || !OnPage(*drawn[i].object, page)) continue;
        const engine::Rect box = drawn[i].box;
        for (std::size_t j = i; j-- > 0;) {
            if (!plate(j) || !Touch(box, drawn[j].box)) continue;
            // A control's own plate, and what is drawn on it, are the control itself.
            if (drawn[j].object->IsChildOf(*drawn[i].object) ||
                drawn[i].object == drawn[j].object) {
                continue;
            }
            if (!Holds(drawn[j].box, box)) {
                faults.push_back("off its panel: " + Describe(*drawn[i].object) + " " + Show(box) +
                                 " on " + Describe(*drawn[j].object) + " " + Show(drawn[j].box));
            }
            break;
        }
    }

    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (!drawn[i].text) continue;
        const bool mine = OnPage(*drawn[i].object, page);
        if (mine && !Holds(screen, drawn[i].box)) {
            faults.push_back("off screen: " + Describe(*drawn[i].object) + " " +
                             Show(drawn[i].box));
        }
        if (dimmed[i]) continue;
        for (std::size_t j = i + 1; j < drawn.size(); ++j) {
            if (!drawn[j].text || dimmed[j]) continue;
            if (!mine && !OnPage(*drawn[j].object, page)) continue;
            if (Touch(drawn[i].box, drawn[j].box) && !Shadows(drawn[i], drawn[j])) {
                faults.push_back("over each other: " + Describe(*drawn[i].object) + " " +
                                 Show(drawn[i].box) + " and " + Describe(*drawn[j].object) + " " +
                                 Show(drawn[j].box));
            }
        }
    }
    return faults;
}

}  // namespace scenes_test
