/*
 * Builds the whole WAV image in memory, a 44-byte header and then the samples, and writes it with
 * one call. The Put helpers append the low byte first, as RIFF requires, whatever the byte order
 * of the host.
 */
#include "platform/audio/WavWriter.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace gb {

namespace {

void Put16(std::vector<unsigned char>& b, unsigned v) {
    b.push_back(v & 0xff);
    b.push_back((v >> 8) & 0xff);
}
void Put32(std::vector<unsigned char>& b, unsigned long v) {
    Put16(b, unsigned(v & 0xffff));
    Put16(b, unsigned((v >> 16) & 0xffff));
}
void PutTag(std::vector<unsigned char>& b, const char* tag) {
    b.insert(b.end(), tag, tag + 4);
}

}  // namespace

bool WavWriter::Write(const std::string& path, const AudioClip& clip, std::string* error) {
    const std::vector<int16_t> pcm = clip.ToPcm16();
    const unsigned long dataBytes = pcm.size() * 2;
    const unsigned channels = unsigned(clip.Channels());
    std::vector<unsigned char> b;
    b.reserve(44 + dataBytes);
    PutTag(b, "RIFF");
    // Counts what follows this field: the header's 44 bytes less these first 8, plus the samples,
    // so 100 data bytes give 136.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // integer PCM
    Put16(b, channels);
    Put32(b, AudioClip::kSampleRate);
    Put32(b, AudioClip::kSampleRate * 2ul * channels);
    Put16(b, 2 * channels);
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (int16_t s : pcm) Put16(b, unsigned(uint16_t(s)));

    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    bool ok = f && std::fwrite(b.data(), 1, b.size(), f.get()) == b.size();
    // The close stands before ok in the chain, so it also happens after a short write, and its own
    // failure counts.
    ok = f && std::fclose(f.release()) == 0 && ok;
    if (!ok && error) *error = "cannot write '" + path + "': " + std::strerror(errno);
    return ok;
}

}  // namespace gb
