#pragma once
// Image: 8-bit RGBA pixels in rows from the top, for reading back frames and PNG files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform::gfx {

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

struct Image {
  int width = 0, height = 0;
  std::vector<Rgba8> pixels;  // width * height, row 0 at the top
  // (x, y) from the top left; outside the image: transparent black.
  Rgba8 at(int x, int y) const;
};

// Loads a PNG; on failure returns false and says why in *error.
bool readPng(const std::filesystem::path& file, Image& out, std::string* error = nullptr);

}  // namespace platform::gfx
