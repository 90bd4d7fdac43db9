// The renderer's texture cache under a real GL context: surface pictures larger than
// the view shows are halved before the upload while fonts keep their size, textures
// not asked for since a frame are let go of and read again when asked for again, and
// a file that cannot be read stays known, so it is reported only once.
#include <gtest/gtest.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <map>
#include <string>
#include <vector>

#include "platform/application.h"
#include "scene/gl/texture_cache.h"
#include "tests/support/gl_window.h"

namespace qs {
namespace {

ImageLoadResult SolidPicture(int width, int height) {
  ImageLoadResult result;
  result.image.emplace();
  result.image->width = width;
  result.image->height = height;
  result.image->pixels.assign(static_cast<size_t>(width) * height * 4, 200);
  return result;
}

GLint UploadedWidth(const scene::gl::CachedTexture& texture) {
  GLint width = 0;
  glBindTexture(GL_TEXTURE_2D, texture.texture.Id());
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  return width;
}

TEST(TextureCache, LargeSurfacesAreHalvedFontsKeptAndUnusedTexturesLetGo) {
  if (!platform::Application::HasDisplay()) GTEST_SKIP() << "no display";
  platform::Application app;
  testing::GlWindow window("texture cache", 32, 32, SDL_WINDOW_HIDDEN);
  std::map<std::string, int> reads;
  std::vector<std::string> errors;
  scene::gl::TextureCache cache(
      [&](const std::string& path) {
        ++reads[path];
        if (path == "wall.jpg") return SolidPicture(1024, 512);
        if (path == "small.jpg") return SolidPicture(128, 128);
        if (path == "font.bmp") return SolidPicture(600, 300);
        ImageLoadResult failed;
        failed.error = "cannot read " + path;
        return failed;
      },
      [&](const std::string& message) { errors.push_back(message); });

  cache.SetFrame(1);
  const scene::gl::CachedTexture* wall = cache.Get("wall.jpg");
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(UploadedWidth(*wall), scene::gl::kLargestSide) << "a large surface picture is uploaded halved";
  EXPECT_EQ(wall->width, 1024) << "the picture's own size is kept";
  const scene::gl::CachedTexture* font = cache.Get("font.bmp", scene::gl::TextureUse::BitmapFont);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(UploadedWidth(*font), 600) << "a font's cells are placed by the pixel";
  const scene::gl::CachedTexture* small = cache.Get("small.jpg");
  ASSERT_NE(small, nullptr);
  EXPECT_EQ(UploadedWidth(*small), 128);
  EXPECT_EQ(cache.Get("missing.jpg"), nullptr);

  cache.SetFrame(5);
  cache.Get("small.jpg");
  EXPECT_EQ(cache.DropUnusedSince(3), 2u) << "the wall and the font went, the small picture stays";
  cache.SetFrame(6);
  cache.Get("small.jpg");
  cache.Get("missing.jpg");
  EXPECT_EQ(reads["small.jpg"], 1) << "a texture in use is not read again";
  ASSERT_NE(cache.Get("wall.jpg"), nullptr);
  EXPECT_EQ(reads["wall.jpg"], 2) << "a texture let go of is read again when asked for";
  EXPECT_EQ(reads["missing.jpg"], 1);
  EXPECT_EQ(errors.size(), 1u) << "an unreadable file is reported once, also after the others were let go of";
}

}  // namespace
}  // namespace qs
