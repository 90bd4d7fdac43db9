// Material library look-ups.
#include "scene/material.h"

namespace qs::scene {

// Falls back to the object's own look when no library is attached, the name is empty or the
// library has no entry under that name. A found entry is returned by reference into the library's
// map, so later edits to that entry show through.
const TMaterialLook& TGLMaterial::Resolved() const {
  if (MaterialLibrary != nullptr && !LibMaterialName.empty()) {
    if (const TMaterialLook* found = MaterialLibrary->Find(LibMaterialName)) return *found;
  }
  return *this;
}

// White ambient and diffuse, with the texture enabled in tmModulate, let the picture's own colours
// show unchanged.
TMaterialLook& TGLMaterialLibrary::AddTextureMaterial(const std::string& name, const std::string& image_path) {
  TMaterialLook look;
  look.FrontProperties.Ambient = Color(1, 1, 1, 1);
  look.FrontProperties.Diffuse = Color(1, 1, 1, 1);
  look.Texture.Disabled = false;
  look.Texture.TextureMode = TTextureMode::tmModulate;
  look.Texture.ImagePath = image_path;
  return Add(name, look);
}

TMaterialLook& TGLMaterialLibrary::Add(const std::string& name, const TMaterialLook& look) {
  // operator[] default-constructs a missing entry and then assigns, so a duplicate name replaces
  // the earlier look in place. std::map keeps element addresses stable across inserts, so the
  // returned reference stays valid.
  return materials_[name] = look;
}

const TMaterialLook* TGLMaterialLibrary::Find(const std::string& name) const {
  auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : &it->second;
}

}  // namespace qs::scene
