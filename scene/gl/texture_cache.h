// Textures by file path: each picture is read and uploaded once and kept for the life
// of the renderer, so a texture named again (the worker's skin on every board build)
// costs a map look-up. A file that cannot be read is reported once through the error
// handler and then drawn without its texture.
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
  int width = 0;
  int height = 0;
};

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

 private:
  ImageLoader load_;
  ErrorHandler on_error_;
  std::map<std::pair<std::string, TextureUse>, CachedTexture> textures_;  // empty texture: failed
};

}  // namespace qs::scene::gl
