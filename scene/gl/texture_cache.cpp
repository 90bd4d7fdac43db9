// Reading, converting and uploading textures once per file.
#include "scene/gl/texture_cache.h"

#include <algorithm>

#include "scene/gl/mipmap_levels.h"

namespace qs::scene::gl {

namespace {

void MakeFontAlpha(RgbaImage& image) {
  for (size_t i = 0; i + 3 < image.pixels.size(); i += 4) {
    image.pixels[i + 3] = std::max({image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]});
  }
}

}  // namespace

glkit::GlTexture UploadTexture(const RgbaImage& image) {
  glkit::GlTexture texture = glkit::GlTexture::Create();
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels.data());
  // The mipmaps are made here rather than by glGenerateMipmap, which the software
  // rasteriser does with shaders it must first compile.
  const std::vector<RgbaImage> levels = MipmapLevels(image);
  for (size_t i = 0; i < levels.size(); ++i) {
    glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), GL_RGBA8, levels[i].width, levels[i].height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, levels[i].pixels.data());
  }
  // One sampler setting for every texture, fonts included: the software rasteriser
  // builds a pipeline per combination of states, so fewer combinations start faster.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  return texture;
}

size_t TextureCache::DropUnusedSince(uint64_t frame) {
  return std::erase_if(textures_, [&](const auto& entry) {
    return entry.second.texture && entry.second.last_frame < frame;
  });
}

const CachedTexture* TextureCache::Get(const std::string& path, TextureUse use) {
  if (path.empty()) return nullptr;
  auto key = std::make_pair(path, use);
  auto it = textures_.find(key);
  if (it == textures_.end()) {
    CachedTexture entry;
    ImageLoadResult loaded = load_(path);
    if (loaded.image) {
      entry.width = loaded.image->width;
      entry.height = loaded.image->height;
      if (use == TextureUse::BitmapFont) MakeFontAlpha(*loaded.image);
      // A font's cells are placed by the pixel, so a font keeps its size.
      while (use == TextureUse::Surface && std::max(loaded.image->width, loaded.image->height) > kLargestSide) {
        *loaded.image = HalvedImage(*loaded.image);
      }
      entry.texture = UploadTexture(*loaded.image);
    } else if (on_error_) {
      on_error_(loaded.error);
    }
    it = textures_.emplace(std::move(key), std::move(entry)).first;
  }
  it->second.last_frame = frame_;
  return it->second.texture ? &it->second : nullptr;
}

}  // namespace qs::scene::gl
