// What a hostile server sends, for the tests and benchmarks that play against one.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kibu {

class StandinServer;

struct HostilePicture {
    const char* name;
    std::string (*make)();
};

/// A PNG of 20000 × 20000 pixels, one of 8192 × 8192, a PNG whose header claims far more rows than it holds,
/// and bytes that begin as a PNG and are none.
const std::vector<HostilePicture>& HostilePictures();

/// A PNG of clear grey rows that claims `width` × `height` pixels and holds `rows` of them.
std::string GreyPng(std::uint32_t width, std::uint32_t height, std::uint32_t rows, int bitDepth);

/// From now on the server answers every picture with `picture`, and the configuration with each of its texts
/// that names no picture made 400 KB long.
void MakeHostile(StandinServer& server, const std::string& picture);

}  // namespace kibu
