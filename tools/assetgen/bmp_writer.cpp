// 24-bit uncompressed BMP output: BITMAPFILEHEADER + BITMAPINFOHEADER, rows bottom-up,
// each row padded to a multiple of four bytes.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "image_io.h"

namespace assetgen {
namespace {
void Put(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
char ToBmpByte(float v) { return static_cast<char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void WriteBmp(const Image& image, const std::string& path) {
  const uint32_t row_size = (uint32_t(image.width) * 3 + 3) & ~3u;
  const uint32_t pixel_bytes = row_size * uint32_t(image.height);
  std::string out;
  out += "BM";
  Put(out, 54 + pixel_bytes, 4);  // file size
  Put(out, 0, 4);                 // reserved
  Put(out, 54, 4);                // offset of the pixels
  Put(out, 40, 4);                // info header size
  Put(out, uint32_t(image.width), 4);
  Put(out, uint32_t(image.height), 4);  // positive: bottom-up rows
  Put(out, 1, 2);                       // planes
  Put(out, 24, 2);                      // bits per pixel
  Put(out, 0, 4);                       // no compression
  Put(out, pixel_bytes, 4);
  Put(out, 2835, 4);  // 72 dpi
  Put(out, 2835, 4);
  Put(out, 0, 4);
  Put(out, 0, 4);
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.At(x, y);
      out.push_back(ToBmpByte(p.b));
      out.push_back(ToBmpByte(p.g));
      out.push_back(ToBmpByte(p.r));
    }
    for (uint32_t pad = uint32_t(image.width) * 3; pad < row_size; ++pad) out.push_back('\0');
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
