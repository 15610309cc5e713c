/*
 * Plays clips without sound: it works out each clip's length from its file and counts voices down
 * by the time given to Update. LoadClip calls ReadLength, which tells WAV from Ogg by the first
 * bytes and hands over to WavLength or OggLength. Play then copies that length into a voice, which
 * lasts until Stop or, unless it loops, until its time is used up. The list of plays is separate
 * from the voices and keeps its records after they end.
 */
#include "platform/audio/NullAudioBackend.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <istream>
#include <vector>

namespace sr {

namespace {

// Holds a name and a length but no samples, which is all Play needs.
class NullClip : public AudioClip {
  public:
    NullClip(std::string n, float len) {
        name_ = std::move(n);
        length_ = len;
    }
};

// Reads four bytes, lowest first, whatever the machine's own order: 44 AC 00 00 in hex gives
// 44100. The top byte is cast before its shift because a value of 128 or more would not fit a
// signed int.
uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// Walks the chunk headers from the file itself: the samples (most of the file) are never
// read.
bool WavLength(std::istream& in, uint64_t fileSize, float& seconds, std::string& error) {
    uint32_t byteRate = 0;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE".
    uint64_t pos = 12;
    unsigned char c[8 + 12];
    while (pos + 8 <= fileSize) {
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(c), 8)) break;
        const uint32_t size = U32(c + 4);
        // The byte rate lies 8 bytes into the chunk's body, so 12 bytes of body are enough.
        if (std::memcmp(c, "fmt ", 4) == 0 && pos + 8 + 12 <= fileSize &&
            in.read(reinterpret_cast<char*>(c + 8), 12))
            byteRate = U32(c + 8 + 8);
        if (std::memcmp(c, "data", 4) == 0) {
            // Without a format chunk before the data there is no rate to divide by.
            if (byteRate == 0) break;
            // The header may claim more data than the file holds, so the smaller count is used:
            // 88200 bytes at 176400 bytes a second last 0.5 seconds.
            const uint64_t avail = fileSize - (pos + 8);
            seconds = static_cast<float>(std::min<uint64_t>(size, avail)) / byteRate;
            return true;
        }
        // Chunks are padded to an even size, so one of 5 bytes moves on by 14. The sum is 64-bit,
        // so a huge size cannot wrap back and loop forever.
        pos += 8 + static_cast<uint64_t>(size) + (size & 1);
    }
    error = "not a readable WAV file";
    return false;
}

// An Ogg page is at most 27 + 255 + 255 * 255 bytes: the last one lies in this much of
// the file's end.
constexpr size_t kOggTail = 27 + 255 + 255 * 255;

// `head` is the start of the file, `tail` its last bytes (the same bytes for a small file).
bool OggLength(const std::vector<unsigned char>& head, const std::vector<unsigned char>& tail,
               float& seconds, std::string& error) {
    // First page: the Vorbis identification packet holds the sample rate.
    if (head.size() < 28) return error = "truncated Ogg file", false;
    const size_t segments = head[26];
    // The packet starts after the 27-byte page header and its segment table, at byte 28 for one
    // segment. The rate is 12 bytes into it, hence the 16 bytes required below.
    const size_t packet = 27 + segments;
    if (head.size() < packet + 16 || std::memcmp(head.data() + packet, "\x01vorbis", 7) != 0) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    const uint32_t rate = U32(head.data() + packet + 12);
    // Last page: its granule position is the count of samples.
    for (size_t i = tail.size() < 14 ? 0 : tail.size() - 14; i-- > 0;) {
        // The search runs backwards so that the last page is found first, and it starts far enough
        // from the end for the eight granule bytes to be inside the tail.
        if (std::memcmp(tail.data() + i, "OggS", 4) != 0) continue;
        uint64_t granule = 0;
        for (int k = 7; k >= 0; --k)
            granule = (granule << 8) | tail[i + 6 + static_cast<size_t>(k)];
        if (rate == 0) break;
        // For example, 132300 samples at 44100 a second are 3 seconds.
        seconds = static_cast<float>(static_cast<double>(granule) / rate);
        return true;
    }
    error = "not a readable Ogg file";
    return false;
}

std::vector<unsigned char> ReadAt(std::istream& in, uint64_t from, size_t count) {
    std::vector<unsigned char> b(count);
    // An earlier read that hit the end of the file leaves error flags set, and the seek would fail
    // with them. The result is cut to the bytes really read, so callers must check its size.
    in.clear();
    in.seekg(static_cast<std::streamoff>(from));
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(count));
    b.resize(static_cast<size_t>(std::max<std::streamsize>(0, in.gcount())));
    return b;
}

}  // namespace

bool NullAudioBackend::ReadLength(const std::string& path, float& seconds, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "no such file";
        return false;
    }
    // Only the few parts that say how long it is are read: a clip may be megabytes.
    in.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which counts as an empty file here.
    const uint64_t size = static_cast<uint64_t>(std::max<std::streamoff>(0, in.tellg()));
    const std::vector<unsigned char> head = ReadAt(in, 0, kOggTail);
    if (head.size() >= 12 && std::memcmp(head.data(), "RIFF", 4) == 0 &&
        std::memcmp(head.data() + 8, "WAVE", 4) == 0) {
        // Reading the head of a file shorter than kOggTail sets the error flags, which would stop
        // the chunk walk.
        in.clear();
        return WavLength(in, size, seconds, error);
    }
    if (head.size() >= 4 && std::memcmp(head.data(), "OggS", 4) == 0) {
        // When the head already holds the whole file it serves as the tail too; otherwise the file
        // is longer than kOggTail and the subtraction below cannot go under zero.
        if (size <= head.size()) return OggLength(head, head, seconds, error);
        return OggLength(head, ReadAt(in, size - kOggTail, kOggTail), seconds, error);
    }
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
    // Ids start at 1, which leaves 0 to mean that nothing was started.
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
        // Only voices that do not loop count down: one with 0.5 seconds left ends on the third
        // update of 0.2.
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
