#include "platform/audio/NullAudioBackend.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace sr {

namespace {

class NullClip : public AudioClip {
  public:
    NullClip(std::string n, float len) {
        name_ = std::move(n);
        length_ = len;
    }
};

uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool WavLength(const std::vector<unsigned char>& b, float& seconds, std::string& error) {
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const unsigned char* c = b.data() + pos;
        const uint32_t size = U32(c + 4);
        if (std::memcmp(c, "fmt ", 4) == 0 && pos + 8 + 12 <= b.size()) byteRate = U32(c + 8 + 8);
        if (std::memcmp(c, "data", 4) == 0) {
            if (byteRate == 0) break;
            const size_t avail = b.size() - (pos + 8);
            seconds = static_cast<float>(std::min<size_t>(size, avail)) / byteRate;
            return true;
        }
        pos += 8 + size + (size & 1);
    }
    error = "not a readable WAV file";
    return false;
}

bool OggLength(const std::vector<unsigned char>& b, float& seconds, std::string& error) {
    // First page: the Vorbis identification packet holds the sample rate.
    if (b.size() < 28) return error = "truncated Ogg file", false;
    const size_t segments = b[26];
    const size_t packet = 27 + segments;
    if (b.size() < packet + 16 || std::memcmp(b.data() + packet, "\x01vorbis", 7) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    const uint32_t rate = U32(b.data() + packet + 12);
    // Last page: its granule position is the count of samples.
    for (size_t i = b.size() - 14; i-- > 0;) {
        if (std::memcmp(b.data() + i, "OggS", 4) != 0) continue;
        uint64_t granule = 0;
        for (int k = 7; k >= 0; --k) granule = (granule << 8) | b[i + 6 + static_cast<size_t>(k)];
        if (rate == 0) break;
        seconds = static_cast<float>(static_cast<double>(granule) / rate);
        return true;
    }
    error = "not a readable Ogg file";
    return false;
}

}  // namespace

bool NullAudioBackend::ReadLength(const std::string& path, float& seconds, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no such file";
        return false;
    }
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)),
                                 std::istreambuf_iterator<char>());
    if (b.size() >= 12 && std::memcmp(b.data(), "RIFF", 4) == 0 &&
        std::memcmp(b.data() + 8, "WAVE", 4) == 0)
        return WavLength(b, seconds, error);
    if (b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0) return OggLength(b, seconds, error);
    error = "unknown sound format";
    return false;
}

std::shared_ptr<AudioClip> NullAudioBackend::LoadClip(const std::string& path,
                                                      const std::string& name, std::string& error) {
    float len = 0.0f;
    if (!ReadLength(path, len, error)) return nullptr;
    return std::make_shared<NullClip>(name, len);
}

VoiceId NullAudioBackend::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
    if (!clip) return 0;
    plays_.push_back({clip->name(), volume, loop});
    const VoiceId id = next_++;
    voices_[id] = {clip->name(), volume, loop, clip->length()};
    return id;
}

void NullAudioBackend::SetVolume(VoiceId v, float volume) {
    if (auto it = voices_.find(v); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::Stop(VoiceId v) { voices_.erase(v); }

bool NullAudioBackend::IsPlaying(VoiceId v) const { return voices_.count(v) != 0; }

void NullAudioBackend::Update(float realDt) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.loop) it->second.remaining -= realDt;
        if (!it->second.loop && it->second.remaining <= 0.0f)
            it = voices_.erase(it);
        else
            ++it;
    }
}

float NullAudioBackend::VolumeOf(VoiceId v) const {
    auto it = voices_.find(v);
    return it == voices_.end() ? -1.0f : it->second.volume;
}

bool NullAudioBackend::Audible(const std::string& clip) const {
    for (auto& [id, v] : voices_)
        if (v.clip == clip && v.volume > 0.0f) return true;
    return false;
}

}  // namespace sr
