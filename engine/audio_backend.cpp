#include "engine/audio_backend.h"

#include "engine/time.h"

namespace engine {

namespace {
// One-shots end on their own without a Stop, so the voices table forgets the oldest ones once
// it holds this many.
constexpr VoiceId kVoicesRemembered = 4096;
}  // namespace

AudioEvent& NullAudioBackend::Record(AudioEventKind kind, VoiceId voice) {
    AudioEvent event;
    if (voice != 0) {
        auto it = voices_.find(voice);
        if (it != voices_.end()) event = it->second;
    }
    event.kind = kind;
    event.voice = voice;
    event.time = clock_ ? clock_->unscaledTimeAsDouble() : 0.0;
    if (events_.size() >= capacity_) events_.pop_front();
    events_.push_back(std::move(event));
    return events_.back();
}

void NullAudioBackend::RecordStart(AudioEventKind kind, const VoiceStart& start) {
    AudioEvent voice;
    voice.clip = start.clip ? start.clip->name : std::string();
    voice.volume = start.volume;
    voice.pitch = start.pitch;
    voice.loop = start.loop;
    voices_[start.voice] = voice;
    if (start.voice > newestVoice_) newestVoice_ = start.voice;
    if (voices_.size() > 2 * kVoicesRemembered) {
        std::erase_if(voices_, [this](const auto& entry) {
            return entry.first + kVoicesRemembered < newestVoice_;
        });
    }
    Record(kind, start.voice);
}

void NullAudioBackend::Stop(VoiceId voice) {
    Record(AudioEventKind::Stop, voice);
    voices_.erase(voice);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    Record(AudioEventKind::Volume, voice).volume = volume;
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    Record(AudioEventKind::Pitch, voice).pitch = pitch;
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

void NullAudioBackend::SetListenerVolume(float volume) {
    Record(AudioEventKind::ListenerVolume, 0).volume = volume;
}

void NullAudioBackend::Reset(const AudioConfiguration& configuration) {
    Record(AudioEventKind::Reset, 0).configuration = configuration;
}

std::vector<AudioEvent> NullAudioBackend::EventsOf(AudioEventKind kind) const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events_) {
        if (e.kind == kind) out.push_back(e);
    }
    return out;
}

std::vector<AudioEvent> NullAudioBackend::plays() const {
    std::vector<AudioEvent> out;
    for (const AudioEvent& e : events_) {
        if (e.kind == AudioEventKind::Play || e.kind == AudioEventKind::PlayOneShot) {
            out.push_back(e);
        }
    }
    return out;
}

}  // namespace engine
