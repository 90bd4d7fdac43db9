// Materials and material libraries of the scene graph. A material names a library
// entry, or uses its own colours and texture when the name is missing there.
#pragma once

#include <glm/vec4.hpp>

#include <map>
#include <string>

namespace qs::scene {

using Color = glm::vec4;  // red, green, blue, alpha in 0..1

enum class TBlendingMode { bmOpaque, bmTransparency, bmAdditive };
enum class TTextureMode { tmDecal, tmModulate, tmReplace };
enum class TMagFilter { maNearest, maLinear };

struct TFaceProperties {
  Color Ambient{0.2f, 0.2f, 0.2f, 1.0f};
  Color Diffuse{0.8f, 0.8f, 0.8f, 1.0f};
  Color Emission{0.0f, 0.0f, 0.0f, 1.0f};
};

struct TTexture {
  bool Disabled = true;
  TMagFilter MagFilter = TMagFilter::maLinear;
  TTextureMode TextureMode = TTextureMode::tmModulate;
  std::string ImagePath;  // a picture file; empty means no picture
  // Texture.Image.LoadFromFile: remembers the file; the renderer reads it.
  void LoadFromFile(const std::string& path) { ImagePath = path; }
};

class TGLMaterialLibrary;

// What an object is drawn with once its library name is resolved.
struct TMaterialLook {
  TFaceProperties FrontProperties;
  TBlendingMode BlendingMode = TBlendingMode::bmOpaque;
  TTexture Texture;
  // A cube's top face shows this picture instead of Texture's, so that a wall's top
  // reads apart from its sides. Empty: the top is like the sides.
  std::string CubeTopImagePath;
};

struct TGLMaterial : TMaterialLook {
  const TGLMaterialLibrary* MaterialLibrary = nullptr;
  std::string LibMaterialName;

  // The library entry when the name is found there, otherwise the object's own look.
  const TMaterialLook& Resolved() const;
};

class TGLMaterialLibrary {
 public:
  explicit TGLMaterialLibrary(std::string name = {}) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }

  // Adds (or replaces) a named material: a JPEG picture in tmModulate with its texture on.
  TMaterialLook& AddTextureMaterial(const std::string& name, const std::string& image_path);
  TMaterialLook& Add(const std::string& name, const TMaterialLook& look);
  const TMaterialLook* Find(const std::string& name) const;
  const std::map<std::string, TMaterialLook>& Materials() const { return materials_; }

 private:
  std::string name_;
  std::map<std::string, TMaterialLook> materials_;
};

}  // namespace qs::scene
