/*
 * Packs and unpacks gzip data in memory. Both directions set up a zlib stream and share one loop,
 * which collects the output chunk by chunk until the stream ends.
 */
#include "platform/net/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace kibu {
namespace {

constexpr int kGzipWindow = MAX_WBITS + 16;  // the 16 asks for the gzip header
constexpr int kMemoryLevel = 8;

std::optional<std::string> Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int),
                                std::size_t largest = std::string::npos) {
    stream.next_in = reinterpret_cast<const Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    std::array<char, 16384> chunk;
    // The size is checked between chunks, so output passes the limit by at most one chunk. With a
    // limit of 20000, the first full chunk gives 16384 and goes on; a second gives 32768 and ends
    // the loop without a result.
    while (output.size() <= largest) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
        stream.avail_out = chunk.size();
        const int status = step(&stream, Z_FINISH);
        output.append(chunk.data(), chunk.size() - stream.avail_out);
        if (status == Z_STREAM_END) {
            return output.size() <= largest ? std::optional(std::move(output)) : std::nullopt;
        }
        // A full chunk means that more output may be waiting. Spare room without the end of the
        // stream means the input is cut short or broken, and another round would not help.
        const bool wantsMoreRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (!wantsMoreRoom) {
            break;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel, Z_DEFAULT_STRATEGY);
    // Frees zlib's state on every way out, also when value() throws.
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> cleanUp(&stream, &deflateEnd);
    return Pump(stream, bytes, &deflate).value();
}

std::optional<std::string> Gzip::Decompress(std::string_view packed, std::size_t largest) {
    z_stream stream{};
    inflateInit2(&stream, kGzipWindow);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&stream, &inflateEnd);
    return Pump(stream, packed, &inflate, largest);
}

}  // namespace kibu
