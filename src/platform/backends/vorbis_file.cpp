/*
 * Decodes an Ogg Vorbis file through libvorbisfile, whose one state struct holds the position that
 * Read advances and that Rewind and Seek move.
 */
#include "platform/backends/vorbis_file.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <cstdint>

namespace kibu {
namespace {

constexpr int kWholeFile = -1;

}  // namespace

std::unique_ptr<VorbisFile> VorbisFile::Open(const std::string& path) {
    auto file = std::make_unique<OggVorbis_File>();
    if (ov_fopen(path.c_str(), file.get()) != 0) {
        // No VorbisFile exists yet, so only the struct's memory is freed and ov_clear does not
        // run.
        return nullptr;
    }
    return std::unique_ptr<VorbisFile>(new VorbisFile(std::move(file)));
}

VorbisFile::VorbisFile(std::unique_ptr<OggVorbis_File> file) : _file(std::move(file)) {}
VorbisFile::~VorbisFile() { ov_clear(_file.get()); }

float VorbisFile::Seconds() const { return static_cast<float>(ov_time_total(_file.get(), kWholeFile)); }
int VorbisFile::SampleRate() const { return static_cast<int>(ov_info(_file.get(), kWholeFile)->rate); }
int VorbisFile::Channels() const { return ov_info(_file.get(), kWholeFile)->channels; }

std::size_t VorbisFile::Read(std::span<char> buffer) {
    constexpr int kIsBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int kIsSigned = 1;
    // One call may fill less than the buffer, as ov_read decodes at most one packet: to fill it,
    // call again until 0.
    const long bytes = ov_read(_file.get(), buffer.data(), static_cast<int>(buffer.size()), kIsBigEndian,
                               sizeof(std::int16_t), kIsSigned, nullptr);
    // Errors are negative and come out as 0, just like the end.
    return bytes > 0 ? static_cast<std::size_t>(bytes) : 0;
}

void VorbisFile::Rewind() { ov_pcm_seek(_file.get(), 0); }

void VorbisFile::Seek(double seconds) { ov_time_seek(_file.get(), seconds); }

}  // namespace kibu
