/*
 * Captures the screen as a picture and passes it on, either to the share service as a PNG or to a
 * caller's callback. A request goes through TakeScreenshot and Begin to the CaptureScreen
 * sequence, which hides and shows objects for one frame, reads the screen, restores the scene and
 * fades a flash. The picture is then held on a scene object found by name until ShareScreenshot
 * uses it up. capturing_ guards the time when objects are hidden, while screenshotReady tells that
 * a picture is held.
 */
#include "profile/screenshot_script.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/game_manager_script.h"
#include "core/scene_lookup.h"
#include "core/scene_names.h"
#include "core/trace.h"
#include "engine/platform/png_file.h"
#include "engine/world.h"

ScreenshotScript::ScreenshotScript(engine::Platform platform) : platform_(std::move(platform)) {
    RegisterMessage("NewTakeScreenshot", [this] { NewTakeScreenshot(); });
    RegisterMessage("TakeScreenshot", [this] {
        // The callback runs frames later, when the object may be gone, so it holds a handle it can
        // test rather than a plain pointer.
        engine::Handle<engine::SceneObject> self = gameObject().handle();
        TakeScreenshot([self](const Picture&) {
            if (self) self->SendMessage("ScreenShotTaken");
        });
    });
}

// A platform without screen capture is replaced whole by the manager's, so its device and sharing
// services change too. If no manager is found, the given platform stays.
void ScreenshotScript::Awake() {
    if (platform_.screenCapture) return;
    if (auto managerObject = FindSceneObject(world(), SceneName::GameManagerObject)) {
        if (auto manager = managerObject->GetComponent<GameManagerScript>()) {
            platform_ = manager->platform();
        }
    }
}

void ScreenshotScript::Start() {
    HideFlash();
}

void ScreenshotScript::OnDisable() {
    // The capture stops with its object: nothing it hid may stay hidden, no flash may linger.
    if (capturing_) RestoreObjects();
    // The stopped sequence cannot clear this itself, and while it is set TakeScreenshot refuses
    // every request.
    capturing_ = false;
    if (flashImage) flashImage->gameObject().SetActive(false);
}

void ScreenshotScript::HideFlash() {
    if (flashImage) flashImage->SetAlpha(0.0f);
}

void ScreenshotScript::NewTakeScreenshot() {
    engine::Handle<ScreenshotScript> self(this);
    TakeScreenshot([self](const Picture& texture) {
        if (self) self->OnCapturedForShare(texture);
    });
}

// A refused request drops its callback uncalled, so a caller cannot count on hearing back.
void ScreenshotScript::TakeScreenshot(Callback cb) {
    if (capturing_) {
        GameManagerScript::DebugLog("Screenshot already under way");
        return;
    }
    Begin(std::move(cb));
}

void ScreenshotScript::Begin(Callback cb) {
    // The alpha goes to 0 before the image is activated, so the flash does not show in the
    // picture.
    HideFlash();
    if (flashImage) flashImage->gameObject().SetActive(true);
    screenshotReady = false;
    capturing_ = true;
    StartSequence(CaptureScreen(std::move(cb)));
}

void ScreenshotScript::OnCapturedForShare(const Picture& /*texture*/) {
    ShareScreenshot();
}

void ScreenshotScript::RestoreObjects() {
    for (std::size_t i = 0; i < hideObjects.size(); ++i) {
        // The saved states match hideObjects by index. An object that is gone, or one added after
        // the states were saved, is skipped.
        if (hideObjects[i] && i < hideObjectsPriorActiveState_.size()) {
            hideObjects[i]->SetActive(hideObjectsPriorActiveState_[i]);
        }
    }
    for (const auto& object : showObjects) {
        if (object) object->SetActive(false);
    }
}

engine::Sequence ScreenshotScript::CaptureScreen(Callback cb) {
    // CaptureScreen is public, so it sets the flag itself for a caller that did not come through
    // Begin.
    capturing_ = true;
    if (shutterSound && shutterSound->clip()) shutterSound->Play();

    hideObjectsPriorActiveState_.clear();
    // All states are saved before anything is hidden. In a single loop, an object listed twice
    // would be saved as hidden the second time and stay so.
    for (const auto& object : hideObjects) {
        hideObjectsPriorActiveState_.push_back(object && object->activeSelf());
    }
    const bool doFlash = !hideObjects.empty() || !showObjects.empty();
    for (const auto& object : hideObjects) {
        if (object) object->SetActive(false);
    }
    for (const auto& object : showObjects) {
        if (object) object->SetActive(true);
    }

    // The frame is drawn as the picture should look, then read.
    co_await engine::WaitEndOfFrame();
    Picture createdTexture;
    const glm::ivec2 size = world().screenSize();
    if (platform_.screenCapture) {
        if (auto picture = platform_.screenCapture->ReadScreen(size.x, size.y)) {
            createdTexture = std::make_shared<const engine::ScreenPicture>(std::move(*picture));
        }
    }
    // This runs before the result is checked, so a failed read also gives the scene back, and the
    // flash fades over the normal screen.
    RestoreObjects();
    capturing_ = false;

    if (!createdTexture) {
        // Nothing was read: no flash, nothing held, nobody called back.
        GameManagerScript::DebugLog("Screenshot could not be read");
        if (flashImage) flashImage->gameObject().SetActive(false);
        co_return;
    }

    if (doFlash && flashImage) {
        const float curTime = world().time().time();
        flashImage->SetAlpha(1.0f);
        // A fade of no length ends the flash at once rather than never.
        const float fade = flashFadeTime;
        while (flashImage && flashImage->alpha() >= kFlashGoneAlpha) {
            co_await engine::NextFrame();
            if (!flashImage) break;
            // With a fade of 1 second, 0.25 seconds in gives a ratio of 0.25 and an alpha of 0.75.
            // The loop ends once the alpha is under 0.01.
            const float ratio = fade > 0.0f ? (world().time().time() - curTime) / fade : 1.0f;
            flashImage->SetAlpha(ratio < 0.0f ? 1.0f : 1.0f - std::clamp(ratio, 0.0f, 1.0f));
        }
    }

    screenshotHolder = world().Find(kHolderName);
    if (!screenshotHolder) {
        screenshotHolder = world().CreateObject(kHolderName);
        screenshotHolder->AddComponent<TextureContainer>();
    }
    auto container = screenshotHolder->GetComponent<TextureContainer>();
    // An object of that name may exist without the container, so it is added here rather than
    // assumed.
    if (!container) container = screenshotHolder->AddComponent<TextureContainer>();
    container->texture = createdTexture;

    if (flashImage) flashImage->gameObject().SetActive(false);
    // This must be set before the callback, because the share path calls ShareScreenshot from
    // there and that returns false without it.
    screenshotReady = true;
    if (cb) cb(createdTexture);
}

std::string ScreenshotScript::SharePath() const {
    if (!platform_.device) return {};
    const std::string folder = platform_.device->DataFolder();
    if (folder.empty()) return {};
    // kFileName brings its own leading slash, so the folder is joined as it is.
    return folder + kFileName;
}

bool ScreenshotScript::ShareScreenshot() {
    if (!screenshotReady) return false;
    Picture texture;
    if (screenshotHolder) {
        if (auto container = screenshotHolder->GetComponent<TextureContainer>()) {
            // The picture is taken out before its holder is destroyed, and the local pointer keeps
            // it alive for writing.
            texture = std::move(container->texture);
            container->texture.reset();
        }
        world().Destroy(screenshotHolder.get());
    }
    screenshotHolder = {};
    // Cleared whether or not the share succeeds, so a second call returns false until a new
    // capture is made.
    screenshotReady = false;

    const std::string path = SharePath();
    const bool shared = texture && !path.empty() && platform_.sharing &&
                        engine::WritePngAndShare(*texture, path, *platform_.sharing);
    Trace("screenshot", {{"shared", shared ? "1" : "0"}, {"path", path}});
    if (!shared) GameManagerScript::DebugLog("Screenshot could not be shared");
    return shared;
}
