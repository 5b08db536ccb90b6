/*
 * Checks and applies the output settings of one world and passes the listener's effective volume
 * to the current backend. Resets and backend changes both stop the world's sources before anything
 * is switched.
 */
#include "engine/audio_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio_source.h"
#include "engine/world.h"

namespace engine {

AudioSettings::AudioSettings(World& world) : world_(world), nullBackend_(&world.time()) {}

bool AudioSettings::IsValid(const AudioConfiguration& c) {
    const int size = c.dspBufferSize;
    // A power of two has a single bit set: 1024 & 1023 is 0, while 1000 & 999 is 992.
    const bool powerOfTwo = size > 0 && (size & (size - 1)) == 0;
    return powerOfTwo && size >= 16 && size <= 8192 && c.sampleRate >= 8000 &&
           c.sampleRate <= 192000 && c.numRealVoices >= 1 && c.numVirtualVoices >= c.numRealVoices;
}

bool AudioSettings::Reset(const AudioConfiguration& configuration) {
    if (!IsValid(configuration)) return false;
    StopAllSources();
    configuration_ = configuration;
    backend_->Reset(configuration_);
    return true;
}

void AudioSettings::SetListenerVolume(float volume) {
    volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (volume == listenerVolume_) return;
    listenerVolume_ = volume;
    ReportListener();
}

void AudioSettings::SetMuted(bool muted) {
    if (muted == muted_) return;
    muted_ = muted;
    ReportListener();
}

void AudioSettings::ReportListener() {
    // listenerVolume_ is kept through muting, so a volume set meanwhile takes effect on unmuting.
    backend_->SetListenerVolume(muted_ ? 0.0f : listenerVolume_);
}

void AudioSettings::SetBackend(AudioBackend* backend) {
    AudioBackend* next = backend ? backend : &nullBackend_;
    if (next == backend_) return;
    // Must come before the assignment below: sources look up the backend as they stop, so
    // afterwards their Stop calls would reach the new one.
    StopAllSources();
    backend_ = next;
    // A backend set late still learns how the output is configured and how loud the listener is.
    backend_->Reset(configuration_);
    ReportListener();
}

void AudioSettings::StopAllSources() {
    for (const Handle<AudioSource>& source : world_.FindObjectsOfType<AudioSource>(true)) {
        if (source) source->Stop();
    }
}

}  // namespace engine
