// Textures by file path: each picture is read and uploaded once and kept while it is
// drawn, so a texture named again (the worker's skin on every board build) costs a map
// look-up; one that no frame has drawn for a while (the start-up logo, a skin no longer
// shown) can be let go and is read again if it is drawn again. A surface picture
// larger than the view ever shows it is halved before the upload (see kLargestSide).
// A file that cannot be read is reported once through the error handler and then
// drawn without its texture.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "base/rgba_image.h"
#include "glkit/gl_handles.h"

namespace qs::scene::gl {

// How a picture becomes a texture.
enum class TextureUse {
  Surface,     // colours as they are, mipmapped and repeating
  BitmapFont,  // alpha = brightest of red, green and blue, so black is see-through
};

struct CachedTexture {
  glkit::GlTexture texture;
  int width = 0;  // of the picture as read
  int height = 0;
  uint64_t last_frame = 0;  // the frame that last asked for it
};

// The largest side of a surface texture's first level. The view is 433 pixels wide and
// a wall's side or a box's spans about 45 of them, a ground or frame tile about 150:
// their textures are sampled from the second mipmap level of a 512-pixel picture or
// smaller, so the halved picture, whose levels are that picture's levels from the
// second on, gives the same pixels for a quarter of the memory.
constexpr int kLargestSide = 256;

// Uploads a picture as a mipmapped, repeating texture; every texture of the view
// shares these settings.
glkit::GlTexture UploadTexture(const RgbaImage& image);

class TextureCache {
 public:
  using ErrorHandler = std::function<void(const std::string& message)>;
  TextureCache(ImageLoader load, ErrorHandler on_error) : load_(std::move(load)), on_error_(std::move(on_error)) {}

  // The texture of a file, or nullptr when it cannot be had (reported the first time).
  const CachedTexture* Get(const std::string& path, TextureUse use = TextureUse::Surface);
  size_t Size() const { return textures_.size(); }
  // The frame that the next Get calls serve.
  void SetFrame(uint64_t frame) { frame_ = frame; }
  // Lets go of the textures no frame since `frame` asked for; how many went.
  // (Files that could not be read stay known, so they are reported only once.)
  size_t DropUnusedSince(uint64_t frame);

 private:
  ImageLoader load_;
  ErrorHandler on_error_;
  uint64_t frame_ = 0;
  std::map<std::pair<std::string, TextureUse>, CachedTexture> textures_;  // empty texture: failed
};

}  // namespace qs::scene::gl
