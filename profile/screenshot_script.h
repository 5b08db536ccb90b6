// Capturing the screen with a camera flash, and sharing the picture from the player's data folder.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio_source.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen_capture.h"
#include "engine/scene_object.h"
#include "engine/sequence.h"
#include "engine/ui_image.h"

// Holds the last capture on the "__screenshot__" object.
class TextureContainer : public engine::Component {
  public:
    std::shared_ptr<const engine::ScreenPicture> texture;
};

// A scene component (the catch page carries one). Messages: "NewTakeScreenshot" (the share
// button: capture, then share) and "TakeScreenshot" (capture, then "ScreenShotTaken" on this
// object).
class ScreenshotScript : public engine::Component {
  public:
    using Picture = std::shared_ptr<const engine::ScreenPicture>;
    using Callback = std::function<void(const Picture&)>;

    static constexpr const char* kHolderName = "__screenshot__";
    // Under the player's data folder; a new share replaces the file.
    static constexpr const char* kFileName = "/Brindlecove.png";
    // Below this the flash has faded away.
    static constexpr float kFlashGoneAlpha = 0.01f;

    // Without a screen capture in `platform`, the game manager's services are used.
    explicit ScreenshotScript(engine::Platform platform = {});

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Capture, then share.
    void NewTakeScreenshot();
    // Capture and hand the picture to `cb`. Ignored while a capture is under way (a second one
    // would remember the first one's hidden objects as hidden and leave them so).
    void TakeScreenshot(Callback cb);
    // Writes the held capture as a PNG in the data folder and hands it to the share service;
    // the capture is let go either way. False when no capture is held, there is no data folder,
    // or the picture could not be written or handed on.
    bool ShareScreenshot();
    // The flash's alpha to 0, its colour kept.
    void HideFlash();
    engine::Sequence CaptureScreen(Callback cb);
    void OnCapturedForShare(const Picture& texture);

    // The file a share writes; empty without a data folder.
    std::string SharePath() const;
    bool capturing() const { return capturing_; }

    // ===== Scene values =====
    // Hidden during the capture, then given back their earlier visibility.
    std::vector<engine::Handle<engine::SceneObject>> hideObjects;
    // Shown only during the capture.
    std::vector<engine::Handle<engine::SceneObject>> showObjects;
    engine::Handle<engine::Image> flashImage;
    float flashFadeTime = 1.0f;
    engine::Handle<engine::AudioSource> shutterSound;

    // ===== Run-time =====
    engine::Handle<engine::SceneObject> screenshotHolder;
    bool screenshotReady = false;

  private:
    // Gives the hidden and shown objects back what they had before the capture.
    void RestoreObjects();
    void Begin(Callback cb);

    engine::Platform platform_;
    bool capturing_ = false;
    std::vector<bool> hideObjectsPriorActiveState_;
};
