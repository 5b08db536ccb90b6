/*
 * Builds the settings and statistics popup as a tree of objects and hands every part the popup
 * must change later to its PopupSettingsScript as a handle. BuildSettingsPopup makes the root and
 * the script first, then lets the two page builders fill the script's handles while they lay out
 * rows from the top down. Buttons carry their handlers as plain strings, which must match, letter
 * for letter, the names that the script's constructor registers. Texts for values start empty,
 * since the script writes them at each opening.
 */
#include "ui/popup_settings_builder.h"

#include <glm/vec2.hpp>
#include <string>

#include "core/scene_names.h"
#include "engine/ui_image.h"
#include "engine/ui_scroll_view.h"
#include "engine/ui_slider.h"
#include "fishing/image_array_script.h"
#include "ui/popup_parts.h"
#include "ui/widget_parts.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using Self = PopupSettingsScript;

constexpr glm::vec2 kPage{960.0f, 1900.0f};
constexpr glm::vec2 kRow{940.0f, 100.0f};
constexpr glm::vec2 kSwitchButton{240.0f, 90.0f};
constexpr glm::vec2 kLinkButton{440.0f, 100.0f};
constexpr float kTop = 860.0f;
// A row is 100 high, so a step of 115 leaves a gap of 15. Both pages start at kTop and subtract
// this step per row: 860, 745, 630 and so on.
constexpr float kRowStep = 115.0f;
constexpr int kTextSize = 38;

Handle<engine::Text> LabelOf(const engine::Button& button) {
    return button.gameObject().GetComponentInChildren<engine::Text>(true);
}

// A row: its name on the left and the switch's button on the right.
Handle<SceneObject> SwitchRow(SceneObject& page, SceneObject& root, Self& popup, Self::Switch which,
                              const char* name, const char* title, const char* handler, float y) {
    Handle<SceneObject> row = ui_parts::Element(page, std::string(name) + "Row", {0.0f, y}, kRow);
    popup_parts::AddText(*row, std::string(name) + "Title", title, {-200.0f, 0.0f}, {520.0f, 90.0f},
                         kTextSize);
    Handle<engine::Button> button = popup_parts::AddButton(
        *row, root, std::string(name) + "Button", "OFF", {320.0f, 0.0f}, kSwitchButton, handler);
    // The view pairs the two things ShowSwitch changes, the picture and the word on the button.
    // The slot is picked by the enum value, so switches needs room for every Switch passed here.
    Self::SwitchView& view = popup.switches[static_cast<std::size_t>(which)];
    view.image = button->gameObject().AddComponent<ImageArrayScript>();
    view.state = LabelOf(*button);
    return row;
}

// Returns the text on the right, which holds the value; the title on the left is fixed. The value
// stays empty until the popup opens with a profile.
Handle<engine::Text> StatRow(SceneObject& page, const char* name, const char* title, float y) {
    Handle<SceneObject> row = ui_parts::Element(page, std::string(name) + "Row", {0.0f, y}, kRow);
    popup_parts::AddText(*row, std::string(name) + "Title", title, {-220.0f, 0.0f}, {480.0f, 90.0f},
                         kTextSize);
    return popup_parts::AddText(*row, std::string(name) + "Text", "", {240.0f, 0.0f},
                                {440.0f, 90.0f}, kTextSize);
}

// One y runs through the whole page, so the order of the blocks is the order on screen. The seven
// switches take 860 down to 170, the slider 55, the link buttons start at -60, and the notes come
// last.
void BuildSettingsPage(SceneObject& page, SceneObject& root, Self& popup) {
    const struct {
        Self::Switch which;
        const char* name;
        const char* title;
        const char* handler;
    } rows[] = {
        {Self::kMusic, "Music", "Music", "ButtonPressedMusic"},
        {Self::kSoundEffects, "SoundFX", "Sound Effects", "ButtonPressedSoundFX"},
        {Self::kWeather, "Weather", "Weather", "ButtonPressedWeather"},
        {Self::kBatterySaver, "BatterySaver", "Battery Saver", "ButtonPressedBatteySaver"},
        {Self::kNotifications, "Notifications", "Notifications", "ButtonPressedNotifications"},
        {Self::kVibration, "Vibration", "Vibration", "ButtonPressedVibrate"},
        {Self::kSoundFix, "SoundFix", "Sound Crackle Fix", "ButtonPressedSoundCrackleFix"},
    };
    float y = kTop;
    for (const auto& r : rows) {
        Handle<SceneObject> row =
            SwitchRow(page, root, popup, r.which, r.name, r.title, r.handler, y);
        // The vibration row is kept because PopupInitialize hides it on a device with no vibrator.
        // Its label is kept as well, since it shows three levels and ShowSwitch leaves it alone.
        // SwitchRow has to run first, as it fills the state handle copied here.
        if (r.which == Self::kVibration) {
            popup.vibrationRow = row;
            popup.vibrationLabel = popup.switches[Self::kVibration].state;
        }
        y -= kRowStep;
    }

    Handle<SceneObject> sensitivity = ui_parts::Element(page, "SensitivityRow", {0.0f, y}, kRow);
    popup_parts::AddText(*sensitivity, "SensitivityTitle", "Touch Sensitivity", {-200.0f, 0.0f},
                         {520.0f, 90.0f}, kTextSize);
    Handle<SceneObject> bar =
        ui_parts::Element(*sensitivity, "SensitivitySlider", {320.0f, 0.0f}, {260.0f, 50.0f});
    bar->AddComponent<engine::Image>()->SetColor(popup_parts::kButton);
    popup.sensitivitySlider = bar->AddComponent<engine::Slider>();
    // The touch sensitivity runs from 0.5 to 1.5 with 1.0 in the middle. The start value is set
    // without notifying, so building the page doesn't count as a change by the player.
    popup.sensitivitySlider->SetMinValue(0.5f);
    popup.sensitivitySlider->SetMaxValue(1.5f);
    popup.sensitivitySlider->SetValueWithoutNotify(1.0f);
    y -= kRowStep;

    const struct {
        const char* name;
        const char* label;
        const char* handler;
    } links[] = {
        {"HowToPlayButton", "How to Play", "ButtonPressedHowToPlay"},
        {"WhatAreGemsButton", "What are Gems?", "ButtonPressedWhatAreGems"},
        {"WhatAreCoinsButton", "What are Coins?", "ButtonPressedWhatAreCoins"},
        {"RecoverAccountButton", "Recover Account", "ButtonPressedRecoverAccount"},
        {"EmailButton", "Email Support", "ButtonPressedEmail"},
        {"ChangeNicknameButton", "Change Nickname", "ButtonPressedChangeNickname"},
        {"TwitterButton", "Twitter", "ButtonPressedTwitter"},
        {"FacebookButton", "Facebook", "ButtonPressedFacebook"},
        {"ResetGameButton", "Reset Game", "ButtonPressedResetGame"},
    };
    for (std::size_t i = 0; i < std::size(links); ++i) {
        // Even entries go left and odd ones right. The centres lie 470 apart and a button is 440
        // wide, which leaves 30 between the columns.
        const float x = i % 2 == 0 ? -235.0f : 235.0f;
        Handle<engine::Button> button = popup_parts::AddButton(
            page, root, links[i].name, links[i].label, {x, y}, kLinkButton, links[i].handler);
        // PopupInitialize hides this button when the profile's loginOption is above 0, so the
        // popup needs its handle. The name is wrapped in a string because comparing two char
        // pointers would compare addresses.
        if (std::string(links[i].name) == "RecoverAccountButton") {
            popup.shownUnlessLoginOption = button->gameObject().handle();
        }
        // The row moves down only after its right-hand button. Nine links give y values of -60,
        // -175, -290, -405 and -520, with the ninth alone on the left.
        if (i % 2 == 1) y -= kRowStep;
    }
    // The ninth link ends the loop without a step, so this one clears its row and puts the first
    // note at -635. With an even number of links the loop would already have stepped, and this
    // would leave an empty row.
    y -= kRowStep;
    // Two notes the page keeps out of sight at every opening.
    for (std::size_t i = 0; i < popup.hiddenAtOpening.size(); ++i) {
        popup.hiddenAtOpening[i] =
            popup_parts::AddText(page, "Note" + std::to_string(i + 1), "", {0.0f, y}, kRow, 30)
                ->gameObject()
                .handle();
        y -= kRowStep;
    }
}

void BuildStatsPage(SceneObject& page, Self& popup) {
    float y = kTop;
    // Returns the current height and then moves down, so the order of the calls below sets the
    // order of the rows. The first call gives 860, the second 745.
    const auto next = [&y] {
        const float at = y;
        y -= kRowStep;
        return at;
    };
    popup.nicknameText = StatRow(page, "Nickname", "Nickname", next());
    popup.titleText = StatRow(page, "Rank", "Title", next());
    popup.highestDailyWeightText = StatRow(page, "BestDayWeight", "Best Day's Weight", next());
    popup.highestDailyCountText = StatRow(page, "BestDayCount", "Best Day's Fish", next());
    // The position in this list is also the fish type that FillStatistics asks the profile for, so
    // the order must not change alone. biggestBassTexts may not have more entries than there are
    // names here.
    const char* kinds[] = {"Largemouth", "Spotted", "Smallmouth", "Redeye",
                           "Shoal",      "Peacock", "Striped"};
    for (std::size_t i = 0; i < popup.biggestBassTexts.size(); ++i) {
        popup.biggestBassTexts[i] =
            StatRow(page, kinds[i], (std::string("Biggest ") + kinds[i]).c_str(), next());
    }
    popup.totalCountText = StatRow(page, "TotalCount", "Fish Caught", next());
    popup.totalWeightText = StatRow(page, "TotalWeight", "Total Weight", next());
    popup.serverText = StatRow(page, "Server", "Server", next());
}

}  // namespace

Handle<PopupSettingsScript> BuildSettingsPopup(SceneObject& parent) {
    Handle<SceneObject> root = popup_parts::PopupRoot(parent, SceneName::SettingsPopup);
    Handle<SceneObject> panel = popup_parts::Panel(*root, {1000.0f, 1840.0f});
    // The script sits on the root, the same object that is passed to every AddButton. It is added
    // early so the builders can fill its handles, but its Awake uses those handles and must not
    // run until the tree is complete.
    Handle<PopupSettingsScript> popup = root->AddComponent<PopupSettingsScript>();
    popup->settingsPanel = panel;

    Handle<SceneObject> tabs = ui_parts::Element(*panel, "Tabs", {0.0f, 790.0f}, {960.0f, 110.0f});
    // The tab bar starts hidden and is shown by the script's Awake through shownAtWake.
    tabs->SetActive(false);
    popup->shownAtWake = tabs;
    popup->settingsTabLabel = LabelOf(
        *popup_parts::AddButton(*tabs, *root, "SettingsTabButton", "SETTINGS", {-270.0f, 0.0f},
                                {380.0f, 100.0f}, "ButtonPressedSettings"));
    popup->statsTabLabel =
        LabelOf(*popup_parts::AddButton(*tabs, *root, "StatsTabButton", "STATS", {140.0f, 0.0f},
                                        {300.0f, 100.0f}, "ButtonPressedStats"));
    popup_parts::AddButton(*tabs, *root, "QuitButton", "X", {410.0f, 0.0f}, {110.0f, 100.0f},
                           "ButtonPressedQuit");

    // One window; each tab's page is its content while that tab shows.
    Handle<SceneObject> window =
        ui_parts::Element(*panel, "ScrollViewport", {0.0f, -20.0f}, {960.0f, 1440.0f});
    // No content is set here: ShowCurrentTab gives the view the page of the chosen tab, and does
    // so again at each change of tab.
    window->AddComponent<engine::ScrollView>();
    popup->scrollViewport = window->GetComponent<engine::RectTransform>();
    Handle<SceneObject> settingsPage =
        ui_parts::Element(*window, "SettingsPage", {0.0f, 0.0f}, kPage);
    ui_parts::PinToTop(*settingsPage);
    BuildSettingsPage(*settingsPage, *root, *popup);
    popup->settingsPage = settingsPage;
    Handle<SceneObject> statsPage = ui_parts::Element(*window, "StatsPage", {0.0f, 0.0f}, kPage);
    ui_parts::PinToTop(*statsPage);
    BuildStatsPage(*statsPage, *popup);
    popup->statsPage = statsPage;

    Handle<SceneObject> arrow =
        ui_parts::Element(*panel, "MoreBelowArrow", {0.0f, -760.0f}, {80.0f, 36.0f});
    Handle<engine::Image> arrowImage = arrow->AddComponent<engine::Image>();
    arrowImage->SetColor(popup_parts::kButton);
    // The arrow is only a hint, so it takes no touches that are meant for what lies under it.
    arrowImage->SetRaycastTarget(false);
    popup->moreBelowArrow = arrow;
    // Below the reach of a row that hangs half out of the window while the list scrolls.
    popup->uniqueIdText =
        popup_parts::AddText(*panel, "UniqueIdText", "", {-250.0f, -880.0f}, {440.0f, 60.0f}, 30);
    popup->versionText =
        popup_parts::AddText(*panel, "VersionText", "", {250.0f, -880.0f}, {440.0f, 60.0f}, 30);
    return popup;
}
