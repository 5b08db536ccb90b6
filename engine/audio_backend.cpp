/*
 * Keeps a bounded log of backend calls and a table of voices' latest settings. A start fills the
 * voice's table slot; Record then copies that slot into the next log entry, and the volume and
 * pitch setters correct first the copy, then the table. Stop frees the slot, so later calls for
 * that voice are logged without a clip.
 */
#include "engine/audio_backend.h"

#include "engine/time.h"

namespace engine {

namespace {
// Voices remembered at once: far more than ever sound together.
constexpr std::size_t kVoiceSlots = 8192;
}  // namespace

AudioEvent& AudioEventLog::Append() {
    if (size_ < capacity_) {
        if (slots_.size() < capacity_ && first_ + size_ == slots_.size()) {
            slots_.emplace_back();
        }
        ++size_;
        return slots_[(first_ + size_ - 1) % slots_.size()];
    }
    // The log is full, so the oldest slot becomes the newest. With capacity 3 and first_ 0, slot 0
    // is returned and first_ becomes 1, which makes index 2 map to (1 + 2) % 3 = 0.
    AudioEvent& oldest = slots_[first_];
    first_ = (first_ + 1) % slots_.size();
    return oldest;
}

NullAudioBackend::Voice* NullAudioBackend::FindVoice(VoiceId voice) {
    if (voice == 0 || voices_.empty()) return nullptr;
    // Voice 8193 lands in slot 1 just as voice 1 does; comparing ids tells which of them the slot
    // describes now.
    Voice& slot = voices_[voice % voices_.size()];
    return slot.id == voice ? &slot : nullptr;
}

AudioEvent& NullAudioBackend::Record(AudioEventKind kind, VoiceId voice) {
    AudioEvent& event = events_.Append();
    if (const Voice* known = FindVoice(voice)) {
        event = known->settings;  // assigned in place: the slot's clip name keeps its storage
    } else {
        // A reused slot still holds its old event, so these fields must be cleared.
        event.clip = {};
        event.clipRef.reset();
        event.volume = 0.0f;
        event.pitch = 1.0f;
        event.loop = false;
        event.configuration = {};
    }
    // Set last, because copying the settings overwrites these fields too.
    event.kind = kind;
    event.voice = voice;
    event.time = clock_ ? clock_->unscaledTimeAsDouble() : 0.0;
    return event;
}

void NullAudioBackend::RecordStart(AudioEventKind kind, const VoiceStart& start) {
    if (start.voice != 0) {
        if (voices_.empty()) voices_.resize(kVoiceSlots);
        Voice& slot = voices_[start.voice % voices_.size()];
        slot.id = start.voice;
        slot.settings.clipRef = start.clip;
        slot.settings.clip = start.clip ? std::string_view(start.clip->name) : std::string_view();
        slot.settings.volume = start.volume;
        slot.settings.pitch = start.pitch;
        slot.settings.loop = start.loop;
    }
    Record(kind, start.voice);
}

void NullAudioBackend::Stop(VoiceId voice) {
    Record(AudioEventKind::Stop, voice);
    // Freed only after recording, so the Stop event still names its clip.
    if (Voice* known = FindVoice(voice)) known->id = 0;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    // Record's copy carries the old volume; the table is updated as well so that later events show
    // the new one.
    Record(AudioEventKind::Volume, voice).volume = volume;
    if (Voice* known = FindVoice(voice)) known->settings.volume = volume;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    Record(AudioEventKind::Pitch, voice).pitch = pitch;
    if (Voice* known = FindVoice(voice)) known->settings.pitch = pitch;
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
