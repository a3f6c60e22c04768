#include "playtest/hostile.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/net/gzip.h"
#include "sdk/core/net_base.h"
#include "sdk/core/net_request.h"
#include "standins/server/standin_server.h"

namespace kibu {
namespace {

constexpr std::size_t kLongText = 400 << 10;
/// What a reply a little under or over a limit is off by, in bytes.
constexpr std::size_t kNear = 1 << 10;
/// The game whose texts are made long: the first of the menu's row, of the ads and of the offers.
constexpr std::string_view kLongGame = "101_";

std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string Chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    const auto crc = crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    return BigEndian(data.size()) + body + BigEndian(crc);
}

std::string Png(std::uint32_t width, std::uint32_t height, int bitDepth, int colourType,
                const std::string& packed) {
    const std::string header = BigEndian(width) + BigEndian(height) + static_cast<char>(bitDepth) +
                               static_cast<char>(colourType) + std::string(3, '\0');
    return "\x89PNG\r\n\x1a\n" + Chunk("IHDR", header) + Chunk("IDAT", packed) + Chunk("IEND", "");
}

constexpr std::size_t kPixel = 4;  // bytes: red, green, blue and alpha

/// Bytes of the rows of a square picture, each led by its filter.
std::size_t RowBytes(std::uint32_t side) { return side * (kPixel * side + 1); }

/// A square PNG whose pixels of random colours are stored unpacked: `RowBytes` and a little more.
std::string NoisePng(std::uint32_t side) {
    constexpr int kRgba = 6;
    std::mt19937 random(side);
    std::string rows;
    rows.reserve(RowBytes(side));
    for (std::uint32_t y = 0; y < side; ++y) {
        rows += '\0';  // no filter
        for (std::size_t x = 0; x < side * kPixel; ++x) {
            rows += static_cast<char>(random());
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
              reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()), Z_NO_COMPRESSION);
    packed.resize(packedSize);
    return Png(side, side, 8, kRgba, packed);
}

/// The largest such picture of under `bytes`, or the smallest of over.
std::string NoisePngNear(std::size_t bytes, bool isOver) {
    auto side = static_cast<std::uint32_t>(std::sqrt(static_cast<double>(bytes) / kPixel));
    while (RowBytes(side) + 4 * kNear > bytes) {  // the signature, the chunks and the packing's blocks
        --side;
    }
    return NoisePng(isOver ? side + 1 : side);
}

/// Each record of the long game, whether a game of the offers or an ad's creative, has its `key` made as long
/// as all fit in `budget` bytes, and 400 KB at most.
std::string LengthenKey(const std::string& configuration, const char* key,
                        std::size_t budget = kLongestReply - kNear) {
    nlohmann::json json = nlohmann::json::parse(configuration);
    std::vector<nlohmann::json*> found;
    const auto collect = [&](auto& self, nlohmann::json& value) -> void {
        if (value.is_object() && value.contains(key) && value[key].is_string() && value.contains("Y") &&
            value["Y"].is_string() && value["Y"].get<std::string>().starts_with(kLongGame)) {
            found.push_back(&value[key]);
        }
        if (value.is_structured()) {
            for (auto& member : value) {
                self(self, member);
            }
        }
    };
    collect(collect, json);
    const std::size_t room = budget - std::min(budget, json.dump().size());
    const std::size_t length = found.empty() ? 0 : std::min(kLongText, room / found.size());
    for (nlohmann::json* text : found) {
        *text = text->get<std::string>() + std::string(length, 'W');
    }
    return json.dump();
}

/// The servers' domains, which begin the address of every picture, video and click.
std::string LengthenDomains(const std::string& configuration) {
    nlohmann::json json = nlohmann::json::parse(configuration);
    for (const char* domain : {"RD", "P", "V"}) {
        std::string& text = json.at("G").at(domain).get_ref<std::string&>();
        text += std::string(kLongText / 2, 'W') + "/";
    }
    return json.dump();
}

/// A description of the long game as long as makes the whole reply `bytes` long.
std::string OfLength(const std::string& configuration, std::size_t bytes) {
    nlohmann::json json = nlohmann::json::parse(configuration);
    nlohmann::json* description = nullptr;
    for (auto& queue : json.at("Q")) {
        for (auto& record : queue.at("R")) {
            if (record.contains("D") && record.value("Y", "").starts_with(kLongGame)) {
                description = &record["D"];
            }
        }
    }
    const std::size_t length = json.dump().size();
    if (description != nullptr && length < bytes) {
        *description = description->get<std::string>() + std::string(bytes - length, 'W');
    }
    return json.dump();
}

}  // namespace

const std::vector<HostileConfiguration>& HostileConfigurations() {
    static const std::vector<HostileConfiguration> configurations{
        {"Titles", [](const std::string& text) { return LengthenKey(text, "T"); }},
        {"Descriptions", [](const std::string& text) { return LengthenKey(text, "D"); }},
        {"AdIds", [](const std::string& text) { return LengthenKey(text, "Y"); }},
        {"StoreAddresses", [](const std::string& text) { return LengthenKey(text, "C"); }},
        {"Trailers", [](const std::string& text) { return LengthenKey(text, "iV"); }},
        {"AdTrailers", [](const std::string& text) { return LengthenKey(text, "V"); }},
        {"Domains", LengthenDomains},
        {"JustUnderTheLimit", [](const std::string& text) { return OfLength(text, kLongestReply); }},
        {"JustOverTheLimit", [](const std::string& text) { return OfLength(text, kLongestReply + 1); }, true},
    };
    return configurations;
}

const std::vector<HostilePicture>& NearLimitPictures() {
    static const std::vector<HostilePicture> pictures{
        {"JustUnderTheLimit", [] { return NoisePngNear(kLargestPicture, false); }},
        {"JustOverTheLimit", [] { return NoisePngNear(kLargestPicture, true); }, true},
    };
    return pictures;
}

std::string PaddedPng() {
    std::string picture = NoisePng(8);
    picture.resize(kLargestPicture - kNear, '\0');  // after its end, where no decoder looks
    return picture;
}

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
    constexpr int kGrey = 0;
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
    return Png(width, height, bitDepth, kGrey, packed);
}

void ScriptConfiguration(StandinServer& server, const std::string& configuration) {
    // Packed once here, so that the server does not spend a second on each answer.
    const std::string packed = Gzip::Compress(configuration);
    server.ScriptBytes("/init", packed);
    server.ScriptBytes("/gs", packed);
}

void MakeHostile(StandinServer& server, const std::string& picture) {
    ScriptConfiguration(server, HostileConfigurations().front().make(server.Configuration()));
    server.ScriptBytes(".png", picture);
    server.ScriptBytes(".jpg", picture);
}

}  // namespace kibu
