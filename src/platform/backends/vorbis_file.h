// Reads an Ogg Vorbis file piece by piece.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace kibu {

class VorbisFile {
public:
    /// Null when the file is missing or of another format.
    static std::unique_ptr<VorbisFile> Open(const std::string& path);
    ~VorbisFile();

    float Seconds() const;
    int SampleRate() const;
    int Channels() const;

    /// Decodes interleaved 16-bit samples. Gives the number of bytes, which is 0 at the end.
    std::size_t Read(std::span<char> buffer);
    void Rewind();
    /// To `seconds` from the start.
    void Seek(double seconds);

private:
    explicit VorbisFile(std::unique_ptr<OggVorbis_File> file);

    std::unique_ptr<OggVorbis_File> _file;
};

}  // namespace kibu
