/*
 * Works out the playback position of one main voice and any number of overlapping one-shots from
 * the world's unscaled clock, and reports changes to the world's current backend. Queries compute
 * from each voice's stored position and change nothing. Methods that alter playback first call
 * Settle, which drops ended voices and brings the rest up to the present. The backend returns
 * nothing, so this bookkeeping alone decides when a sound is over.
 */
#include "engine/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio_settings.h"
#include "engine/world.h"

namespace engine {

namespace {

double LengthOf(const AudioClipRef& clip) {
    const double length = clip ? clip->length : 0.0;
    return std::isfinite(length) && length > 0.0 ? length : 0.0;
}

float Bounded(float value, float low, float high) {
    return std::isfinite(value) ? std::clamp(value, low, high) : low;
}

}  // namespace

AudioSource::~AudioSource() {
    // A source that never woke, or goes without callbacks, still leaves nothing sounding.
    if (main_ || !oneShots_.empty()) Stop();
}

double AudioSource::Now() const {
    return world().time().unscaledTimeAsDouble();
}

AudioBackend& AudioSource::Backend() const {
    return world().audioSettings().backend();
}

double AudioSource::PositionOf(const Voice& voice, double now) const {
    if (voice.paused) return voice.position;
    // A voice stored at position 2 when the clock read 10 is, at pitch 1.5 and clock 13, at 2 + 3
    // * 1.5 = 6.5.
    return voice.position + (now - voice.since) * pitch_;
}

bool AudioSource::Ended(const Voice& voice, double now) const {
    // A clip without a usable length ends at once; a looping voice never ends.
    return !voice.loop && PositionOf(voice, now) >= LengthOf(voice.clip);
}

template <class Fn>
void AudioSource::ForEachVoice(Fn&& fn) {
    if (main_) fn(*main_);
    for (Voice& v : oneShots_) fn(v);
}

void AudioSource::Settle() {
    const double now = Now();
    // Ended voices are dropped without a Stop to the backend. The same `now` serves the check and
    // the new positions, so no voice can end between the two.
    if (main_ && Ended(*main_, now)) main_.reset();
    std::erase_if(oneShots_, [&](const Voice& v) { return Ended(v, now); });
    ForEachVoice([&](Voice& v) {
        v.position = PositionOf(v, now);
        v.since = now;
    });
}

float AudioSource::VolumeOf(const Voice& voice) const {
    // The scale may exceed 1: a volume of 0.5 with scale 3 gives 1.5 and is sent as 1.
    return mute_ ? 0.0f : std::clamp(volume_ * voice.volumeScale, 0.0f, 1.0f);
}

AudioSource::Voice AudioSource::NewVoice(AudioClipRef clip, float volumeScale, bool loop) {
    Voice v;
    v.id = world().audioSettings().NewVoice();
    v.clip = std::move(clip);
    v.volumeScale = volumeScale;
    v.loop = loop;
    v.since = Now();
    return v;
}

VoiceStart AudioSource::StartOf(const Voice& voice) const {
    return VoiceStart{voice.id, voice.clip, VolumeOf(voice), pitch_, voice.loop};
}

void AudioSource::SetClip(AudioClipRef clip) {
    if (clip == clip_) return;
    Settle();
    if (main_) {
        Backend().Stop(main_->id);
        main_.reset();
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume = Bounded(volume, 0.0f, 1.0f);
    if (volume == volume_) return;
    Settle();
    volume_ = volume;
    ForEachVoice([this](Voice& v) { Backend().SetVolume(v.id, VolumeOf(v)); });
}

void AudioSource::SetMute(bool mute) {
    if (mute == mute_) return;
    Settle();
    mute_ = mute;
    ForEachVoice([this](Voice& v) { Backend().SetVolume(v.id, VolumeOf(v)); });
}

void AudioSource::SetPitch(float pitch) {
    pitch = Bounded(pitch, 0.0f, 3.0f);
    if (pitch == pitch_) return;
    Settle();  // time so far ran at the old pitch
    pitch_ = pitch;
    ForEachVoice([this](Voice& v) { Backend().SetPitch(v.id, pitch_); });
}

void AudioSource::Play() {
    if (!clip_ || !isActiveAndEnabled()) return;
    Settle();
    // Only the main voice is cut; one-shots play on. Its replacement gets a fresh id and starts
    // unpaused, even after Pause.
    if (main_) Backend().Stop(main_->id);
    main_ = NewVoice(clip_, 1.0f, loop_);
    Backend().Play(StartOf(*main_));
}

void AudioSource::PlayOneShot(AudioClipRef clip, float volumeScale) {
    if (!clip || !isActiveAndEnabled()) return;
    Settle();
    oneShots_.push_back(NewVoice(std::move(clip), Bounded(volumeScale, 0.0f, 1e6f), false));
    Backend().PlayOneShot(StartOf(oneShots_.back()));
}

void AudioSource::Pause() {
    Settle();
    ForEachVoice([this](Voice& v) {
        if (v.paused) return;
        v.paused = true;
        Backend().Pause(v.id);
    });
}

void AudioSource::UnPause() {
    // Must run while the voices are still marked paused: it moves `since` to now, and without that
    // the paused time would count as played.
    Settle();
    ForEachVoice([this](Voice& v) {
        if (!v.paused) return;
        v.paused = false;
        Backend().Resume(v.id);
    });
}

void AudioSource::Stop() {
    Settle();
    ForEachVoice([this](Voice& v) { Backend().Stop(v.id); });
    main_.reset();
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    return main_ && !main_->paused && !Ended(*main_, Now());
}

bool AudioSource::isPaused() const {
    return main_ && main_->paused;
}

float AudioSource::time() const {
    if (!main_) return 0.0f;
    const double now = Now();
    // An ended voice can stay in main_ until the next Settle, so it is ruled out here.
    if (Ended(*main_, now)) return 0.0f;
    const double position = PositionOf(*main_, now);
    const double length = LengthOf(main_->clip);
    if (!main_->loop) return static_cast<float>(position);
    // A looping position keeps growing: 9.5 in a clip of length 4 reads 1.5.
    return static_cast<float>(length > 0.0 ? std::fmod(position, length) : 0.0);
}

int AudioSource::oneShotCount() const {
    const double now = Now();
    return static_cast<int>(std::count_if(oneShots_.begin(), oneShots_.end(),
                                          [&](const Voice& v) { return !Ended(v, now); }));
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    // Ends the one-shots too, paused ones included, so nothing is left to resume on enabling.
    Stop();
}

}  // namespace engine
