// What a hostile server sends, for the tests and benchmarks that play against one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kibu {

class StandinServer;

struct HostilePicture {
    const char* name;
    std::string (*make)();
    bool isTooLarge = false;  // for the game to take
};

/// A PNG of 20000 × 20000 pixels, one of 8192 × 8192, a PNG whose header claims far more rows than it holds,
/// and bytes that begin as a PNG and are none.
const std::vector<HostilePicture>& HostilePictures();

/// PNGs of noise a little under and a little over the largest picture that is taken, in bytes.
const std::vector<HostilePicture>& NearLimitPictures();

/// A PNG of 8 × 8 pixels padded to a little under the largest picture that is taken, in bytes.
std::string PaddedPng();

/// A configuration changed to carry long texts, by name.
struct HostileConfiguration {
    const char* name;
    std::string (*make)(const std::string& configuration);
    bool isTooLong = false;  // for the game to take
};

/// Replies under the longest text that is taken, whose strings of 100 to 400 KB stand where the game shows
/// them or sends them (titles, descriptions, ids, addresses, the servers' domains), and replies a little
/// under and a little over that length.
const std::vector<HostileConfiguration>& HostileConfigurations();

/// A PNG of clear grey rows that claims `width` × `height` pixels and holds `rows` of them.
std::string GreyPng(std::uint32_t width, std::uint32_t height, std::uint32_t rows, int bitDepth);

/// From now on the server answers every picture with `picture`, and the configuration with the long titles of
/// `HostileConfigurations`.
void MakeHostile(StandinServer& server, const std::string& picture);
/// From now on the server answers the configuration with `configuration`, packed.
void ScriptConfiguration(StandinServer& server, const std::string& configuration);

}  // namespace kibu
