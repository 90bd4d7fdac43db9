// JPEG output through libjpeg (baseline, fixed quality, no timestamps: byte-identical runs).
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

#include "image_io.h"

namespace assetgen {
namespace {
// Deleter for unique_ptr, so the file is closed on every exit from WriteJpeg, including the throw.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
// Calls jpeg_destroy_compress when WriteJpeg leaves. It is created only after
// jpeg_create_compress, so it never destroys an uninitialised struct.
struct CompressGuard {
  jpeg_compress_struct* info;
  ~CompressGuard() { jpeg_destroy_compress(info); }
};
// Clamps to 0..1, then rounds to the nearest byte. For example, 0.5 gives 127.5, which rounds to
// 128.
unsigned char ToJpegSample(float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

void WriteJpeg(const Image& image, const std::string& path, int quality) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  CompressGuard guard{&info};
  jpeg_stdio_dest(&info, file.get());
  info.image_width = static_cast<JDIMENSION>(image.width);
  info.image_height = static_cast<JDIMENSION>(image.height);
  // The input format must be set before jpeg_set_defaults, which reads in_color_space to pick its
  // defaults.
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  // TRUE limits the quantisation tables to baseline-compatible values.
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(size_t(image.width) * 3);
  // Converts one row at a time into a single reused buffer. next_scanline advances with each
  // jpeg_write_scanlines call, which ends the loop after the last row.
  while (info.next_scanline < info.image_height) {
    int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.At(x, y);
      row[size_t(x) * 3] = ToJpegSample(p.r);
      row[size_t(x) * 3 + 1] = ToJpegSample(p.g);
      row[size_t(x) * 3 + 2] = ToJpegSample(p.b);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
}

}  // namespace assetgen
