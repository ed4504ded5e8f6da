/*
 * Writes each start to a log and keeps a small state for each serial: name, volume and current
 * loop. IsPlaying and Loops answer from the state, TakePlayed from the log, so stopping a channel
 * leaves its past sounds on record.
 */
#include "engine/audio/SilentAudio.h"

#include <algorithm>
#include <utility>

namespace engine {

SilentAudio::Channel& SilentAudio::Find(const ChannelId& id) {
    Channel& channel = channels_[id.serial];
    // The name is refreshed at each use because assigning to a channel changes its name but keeps
    // its serial.
    channel.name = id.name;
    return channel;
}

void SilentAudio::PlayOnce(const ChannelId& id, const AudioClip& clip, float loudness) {
    const Channel& channel = Find(id);
    // Loudness 0.5 on a channel at 0.8 with the listener at 0.5 is logged as volume 0.2.
    played_.push_back(
        {clip.name, id.name, loudness, loudness * channel.volume * listenerVolume_, false});
}

void SilentAudio::Start(const ChannelId& id, const AudioClip& clip, bool loop) {
    Channel& channel = Find(id);
    played_.push_back({clip.name, id.name, 1.0f, channel.volume * listenerVolume_, loop});
    channel.loopClip = loop ? clip.name : std::string();
    channel.loopOrder = nextLoopOrder_++;
}

void SilentAudio::Stop(const ChannelId& id) {
    // This forgets the volume too; the serial is back at 1 until SetVolume runs again.
    channels_.erase(id.serial);
}

void SilentAudio::SetVolume(const ChannelId& id, float volume) {
    Find(id).volume = volume;
}

bool SilentAudio::IsPlaying(const ChannelId& id) const {
    auto it = channels_.find(id.serial);
    return it != channels_.end() && !it->second.loopClip.empty();
}

std::vector<PlayedSound> SilentAudio::TakePlayed() {
    return std::exchange(played_, {});
}

std::vector<PlayingLoop> SilentAudio::Loops() const {
    std::vector<const Channel*> going;
    for (const auto& entry : channels_)
        if (!entry.second.loopClip.empty()) going.push_back(&entry.second);
    // The map runs by serial, not by start, hence the sort.
    std::sort(going.begin(), going.end(),
              [](const Channel* a, const Channel* b) { return a->loopOrder < b->loopOrder; });
    std::vector<PlayingLoop> loops;
    for (const Channel* c : going)
        loops.push_back({c->name, c->loopClip, c->volume * listenerVolume_});
    return loops;
}

}  // namespace engine
