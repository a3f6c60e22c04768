#include "playtest/hostile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/net/gzip.h"
#include "standins/server/standin_server.h"

namespace kibu {
namespace {

constexpr std::size_t kLongText = 400 << 10;

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return BigEndian(data.size()) + body + BigEndian(crc);
}

void Lengthen(nlohmann::json& value) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        if (!text.ends_with(".png") && !text.ends_with(".jpg")) {
            value = text + std::string(kLongText - std::min(kLongText, text.size()), 'W');
        }
    } else if (value.is_structured()) {
        for (auto& member : value) {
            Lengthen(member);
        }
    }
}

}  // namespace

const std::vector<HostilePicture>& HostilePictures() {
    static const std::vector<HostilePicture> pictures{
        {"Huge", [] { return GreyPng(20000, 20000, 20000, 1); }},
        {"Large", [] { return GreyPng(8192, 8192, 8192, 8); }},
        {"LyingHeader", [] { return GreyPng(4000, 4000, 4, 8); }},
        {"NoPicture", [] { return "\x89PNG\r\n\x1a\n" + std::string(1 << 20, 'x'); }},
    };
    return pictures;
}

std::string GreyPng(std::uint32_t width, std::uint32_t height, std::uint32_t rows, int bitDepth) {
    // Grey, and the only compression, filter and order there are.
    const std::string header =
        BigEndian(width) + BigEndian(height) + static_cast<char>(bitDepth) + std::string(4, '\0');
    const std::string row(1 + (static_cast<std::size_t>(width) * bitDepth + 7) / 8, '\0');
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    std::string packed;
    std::array<char, 1 << 16> out{};
    for (std::uint32_t y = 0; y <= rows; ++y) {
        const bool isLast = y == rows;
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        stream.avail_in = isLast ? 0 : static_cast<uInt>(row.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = out.size();
            deflate(&stream, isLast ? Z_FINISH : Z_NO_FLUSH);
            packed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", packed) + Chunk("IEND", "");
}

void MakeHostile(StandinServer& server, const std::string& picture) {
    nlohmann::json configuration = nlohmann::json::parse(server.Configuration());
    Lengthen(configuration);
    // Packed once here, so that the server does not spend a second on each answer.
    const std::string packed = Gzip::Compress(configuration.dump());
    server.ScriptBytes("/init", packed);
    server.ScriptBytes("/gs", packed);
    server.ScriptBytes(".png", picture);
    server.ScriptBytes(".jpg", picture);
}

}  // namespace kibu
