/*
 * Steps through numbered sprites by the clock: Start picks and shows the first frame, and Update
 * moves on by one when a frame's time has passed, wrapping to 0 after the last.
 */
#include "fishing/ui_movie_script.h"

#include "engine/ui_image.h"
#include "engine/world.h"

std::string UIMovieScript::FramePath(int frame) const {
    std::string path = frameFolder ? *frameFolder + "\\" : std::string();
    return path + frameBaseName + "_00" + std::to_string(frame);
}

void UIMovieScript::ShowFrame() {
    if (movieImage) movieImage->SetSprite(world().resources().LoadSprite(FramePath(currentFrame)));
}

void UIMovieScript::Start() {
    movieImage = GetComponent<engine::Image>();
    lastFrameTime = world().time().time();
    currentFrame = startFrame >= 0 && startFrame < frameCount ? startFrame : 0;
    ShowFrame();
}

void UIMovieScript::Update() {
    // No frames or no frame rate: the first frame stays.
    if (paused || frameCount <= 0 || !(framesPerSecond > 0.0f)) return;
    const float now = world().time().time();
    // One call advances one frame at most, so a slow game plays the sequence slower instead of
    // skipping sprites.
    if (!(now - lastFrameTime > 1.0f / framesPerSecond)) return;
    currentFrame = currentFrame + 1 >= frameCount ? 0 : currentFrame + 1;
    ShowFrame();
    lastFrameTime = now;
}
