// Device services: the store we came from, screen magnification, screen class, drag threshold,
// frame rate, and the game's log routines.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "core/debug_overlay.h"
#include "core/game_manager_script.h"
#include "core/scene_toggle.h"
#include "core/weight_text.h"
#include "engine/input.h"
#include "engine/platform/device_info.h"
#include "engine/ui_canvas.h"
#include "engine/ui_event_system.h"
#include "engine/ui_rect_transform.h"
#include "engine/ui_text.h"
#include "engine/world.h"

namespace {

constexpr int kDebugTextSize = 22;
// The density the UI was laid out for.
constexpr float kReferenceDpi = 160.0f;

// Strips white space from both ends, then lower-cases what is left: " Com.Android.Vending "
// becomes "com.android.vending". Text of blanks only ends with begin equal to end and gives an
// empty string. The casts to unsigned char matter, because the character functions are undefined
// for negative values.
std::string TrimmedLowerCase(std::string_view text) {
    auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && isBlank(static_cast<unsigned char>(text[end - 1]))) --end;
    std::string out(text.substr(begin, end - begin));
    // Package names are ASCII; lower-casing byte by byte is the same in every locale.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

// Looks for a store's name anywhere in the installer's package name, so the order of the tests
// decides when several match. An empty or blank name, or one that matches nothing, is Unknown.
AndroidMarketPlace GameManagerScript::MarketPlaceForInstaller(std::string_view installerName) {
    const std::string name = TrimmedLowerCase(installerName);
    if (name.empty()) return AndroidMarketPlace::Unknown;
    // Samsung's store names contain "android" too, so it is tested first.
    if (name.find("samsung") != std::string::npos) return AndroidMarketPlace::SamsungStore;
    if (name.find("amazon") != std::string::npos) return AndroidMarketPlace::Amazon;
    if (name.find("android") != std::string::npos) return AndroidMarketPlace::GooglePlay;
    return AndroidMarketPlace::Unknown;
}

// Begins from UNKNOWN, and that value stands for a missing device, the desktop and any Android
// store other than the two tested below. For Samsung's store the detail survives only in
// androidMarketPlace. systemZoomEnabled is only ever raised here, so a later call does not clear
// it.
void GameManagerScript::DetectPlatformMarketplace() {
    marketplace = MarketplaceType::MARKETPLACE_UNKNOWN;
    if (!platform_.device) return;
    switch (platform_.device->Kind()) {
        case engine::PlatformKind::Ios:
            marketplace = MarketplaceType::MARKETPLACE_IOS;
            break;
        case engine::PlatformKind::Android:
            if (Android_CheckForSystemZoomEnabled()) systemZoomEnabled = true;
            androidMarketPlace = Android_getMarketPlace();
            if (androidMarketPlace == AndroidMarketPlace::GooglePlay) {
                marketplace = MarketplaceType::MARKETPLACE_ANDROID_GOOGLE_PLAY;
            } else if (androidMarketPlace == AndroidMarketPlace::Amazon) {
                marketplace = MarketplaceType::MARKETPLACE_ANDROID_AMAZON;
            }
            break;
        case engine::PlatformKind::Desktop:
            break;
    }
}

AndroidMarketPlace GameManagerScript::Android_getMarketPlace() const {
    if (!platform_.device) return AndroidMarketPlace::Unknown;
    return MarketPlaceForInstaller(platform_.device->InstallerPackageName());
}

bool GameManagerScript::Android_CheckForSystemZoomEnabled() const {
    return platform_.device && platform_.device->ScreenMagnificationEnabled();
}

// Scales the threshold with the density but never below the default. With a default of 10, 320 dpi
// gives 20, while 120 dpi gives 7.5, cut to 7 and raised back to 10. A result that is not finite
// is turned away first, since converting it to int would be undefined.
int GameManagerScript::DragThresholdForDpi(int defaultPixels, float dpi) {
    const float dpiAdjust = dpi * static_cast<float>(defaultPixels) / kReferenceDpi;
    if (!std::isfinite(dpiAdjust)) return defaultPixels;
    return std::max(defaultPixels, static_cast<int>(dpiAdjust));
}

void GameManagerScript::AdjustDragThresholdForDpi() {
    const engine::Handle<engine::EventSystem> events = engine::EventSystem::Current(world());
    // The event system's own threshold is the base, read once: later calls must not scale an
    // already scaled value again.
    if (dragThresholdDefault < 0) {
        // A negative value means "not read yet". If no event system exists at the first call, the
        // engine's default becomes the base and stays so for later calls.
        dragThresholdDefault =
            events ? events->pixelDragThreshold() : engine::EventSystem::kDefaultPixelDragThreshold;
    }
    // Without a device the reference density makes the scale factor 1, so the base threshold comes
    // out unchanged.
    const float dpi = platform_.device ? platform_.device->Dpi() : kReferenceDpi;
    dragThresholdPixels = DragThresholdForDpi(dragThresholdDefault, dpi);
    if (events) events->SetPixelDragThreshold(dragThresholdPixels);
}

// Turns faster on larger screens: 20 up to a diagonal of 5 inches, rising evenly to 30 at 11
// inches and flat beyond. For example, 1536 by 2048 pixels at 320 dpi is a diagonal of 2560 / 320
// = 8 inches, so a is 0.5 and the speed 25.
float GameManagerScript::AimTurnSpeedForScreen(int widthPixels, int heightPixels, float dpi) {
    constexpr float kPhoneSpeed = 20.0f;
    constexpr float kTabletExtra = 10.0f;
    // An unknown density tells us nothing about the size: treat it as a phone.
    if (!(dpi > 0.0f) || !std::isfinite(dpi)) return kPhoneSpeed;
    const float w = static_cast<float>(widthPixels);
    const float h = static_cast<float>(heightPixels);
    const float diagonalInches = std::sqrt(w * w + h * h) / dpi;
    const float a = (diagonalInches - 5.0f) / 6.0f;
    if (a < 0.0f) return kPhoneSpeed;
    return kPhoneSpeed + kTabletExtra * std::min(a, 1.0f);
}

// Without a device the turn speed and the aspect ratio keep the values they had.
void GameManagerScript::ReadScreen() {
    if (!platform_.device) return;
    const int width = platform_.device->ScreenWidth();
    const int height = platform_.device->ScreenHeight();
    aimTurnSpeed = AimTurnSpeedForScreen(width, height, platform_.device->Dpi());
    // A height of 0 gives a ratio of 0 instead of a division by zero, and IsDeviceSuperHighDef
    // then answers false.
    screenAspectRatio = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 0.0f;
}

// Judges by the ratio ReadScreen last stored, so a changed screen counts only after ReadScreen
// runs again. 1920 by 1080 is about 1.78 and fails; 2400 by 1080 is about 2.22 and passes.
bool GameManagerScript::IsDeviceSuperHighDef() const {
    // Width over height, as the tall-screen layouts were drawn for: a portrait window (the
    // desktop's) is never "super high def", whatever its height.
    return screenAspectRatio > 1.8f;
}

void GameManagerScript::TurnBatterySaverOnOff() {
    if (!platform_.device) return;
    // Without a profile the saver counts as off, so the target is 60 frames per second.
    const bool saver = profile && profile->batterySaverOption == 1;
    platform_.device->SetTargetFrameRate(saver ? 30 : 60);
}

// Both log routines drop their message, so nothing may depend on a call to them having an effect.
void GameManagerScript::DebugLog(std::string_view /*message*/) {}
void GameManagerScript::DebugLogError(std::string_view /*message*/) {}

void GameManagerScript::FillAdvertisingID() {
    advertisingId.kind = AdvertisingIdType::ADVERTISING_ID_INVALID;
}

// The answer is always false and id is left as the caller passed it, so the result has to be
// checked before id is used.
bool GameManagerScript::GetAndroidID(std::string& /*id*/) const {
    return false;
}

std::string GameManagerScript::OuncesToString(int ounces, bool showOunces) {
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::OuncesToString(ounces, showOunces);
}

// Keeps a pool of text objects that grows on demand and is reused from frame to frame. Switching
// the overlay off hides the texts but does not destroy them.
void GameManagerScript::UpdateDebugOverlay() {
    if (!debugOverlayOn) {
        for (const ObjectHandle& text : debugOverlayTexts) SetShown(text, false);
        return;
    }
    if (!canvasObject) return;
    DebugOverlayFacts facts;
    for (const engine::Touch& touch : world().input().touches())
        facts.touches.push_back(touch.position);
    facts.screen = world().screenSize();
    if (auto canvas = canvasObject->GetComponent<engine::Canvas>()) {
        facts.canvasReference = canvas->referenceResolution();
    }
    facts.canvasScale = glm::vec2(canvasObject->transform().localScale());
    if (platform_.device) facts.dataFolder = platform_.device->DataFolder();
    const std::vector<std::string> texts = DebugOverlayTexts(facts);
    const std::size_t touches = facts.touches.size();
    while (debugOverlayTexts.size() < texts.size()) {
        // Finger texts side by side along the top, the two facts below them.
        const std::size_t i = debugOverlayTexts.size();
        auto object = world().CreateObject("DebugText" + std::to_string(i), canvasObject);
        auto rect = object->AddComponent<engine::RectTransform>();
        // Anchor and pivot both sit at the canvas's top left corner, so positions are measured
        // from there and a negative y goes down.
        rect->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta({200.0f, 100.0f});
        object->AddComponent<engine::Text>()->SetFontSize(kDebugTextSize);
        debugOverlayTexts.push_back(object);
    }
    for (std::size_t i = 0; i < debugOverlayTexts.size(); ++i) {
        const ObjectHandle& object = debugOverlayTexts[i];
        if (!object) continue;
        const bool used = i < texts.size();
        object->SetActive(used);
        if (!used) continue;
        // Positions are set anew each frame because the same object may hold a finger text now and
        // a fact in the next frame. With two touches, texts 0 and 1 go to x 100 and 300 at y -100,
        // text 2 to y -200 and text 3 to y -300.
        glm::vec2 place{1.0f, i == touches ? -200.0f : -300.0f};
        if (i < touches) place = {static_cast<float>(i) * 200.0f + 100.0f, -100.0f};
        object->GetComponent<engine::RectTransform>()->SetAnchoredPosition(place);
        WriteText(object, texts[i]);
    }
}
