// PNG output: 8-bit RGBA, no time stamp or text chunks, so the bytes depend on the
// pixels alone.
#include "png_writer.h"

#include <png.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace assetgen {

namespace {

struct FileCloser {
  // Closes the file whenever the unique_ptr is destroyed, including when an exception leaves the
  // function.
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// Clamps and rounds to nearest: 0.5 becomes lround(127.5) = 128.
unsigned char Byte(float v) { return static_cast<unsigned char>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

// alpha must be at least as large as image, since it is read with the same coordinates. Pixels are
// packed into one interleaved RGBA buffer and each row pointer points into it, so the buffer must
// outlive png_write_image.
void WritePng(const Image& image, const Map& alpha, const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path);
  // No error callbacks are given, so libpng reports errors by longjmp to png_jmpbuf.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("libpng cannot start for " + path);
  }
  std::vector<unsigned char> rgba(size_t(image.width) * image.height * 4);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      unsigned char* p = &rgba[(size_t(y) * image.width + x) * 4];
      const Rgb& c = image.At(x, y);
      p[0] = Byte(c.r);
      p[1] = Byte(c.g);
      p[2] = Byte(c.b);
      p[3] = Byte(alpha.At(x, y));
    }
  std::vector<png_bytep> rows(image.height);
  for (int y = 0; y < image.height; ++y) rows[y] = &rgba[size_t(y) * image.width * 4];
  // Set before the first libpng call that may fail; on an error control returns here nonzero, the
  // structs are freed, and the unique_ptr closes the file as the exception leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed writing " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Level 9 is zlib's strongest setting: slower, smaller, and still determined by the pixels
  // alone.
  png_set_compression_level(png, 9);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  // A null info writes no further chunks after the image data.
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace assetgen
