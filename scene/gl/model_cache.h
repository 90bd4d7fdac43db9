// MD2 models by file path, read once and kept for the life of the renderer, so the
// worker model named again on every board build costs a map look-up. A file that
// cannot be read is reported once through the error handler; until the real file is
// there the actor is drawn as a plain box in its place (a temporary stand-in made in
// memory, never written anywhere).
#pragma once

#include <functional>
#include <map>
#include <string>

#include "scene/gl/md2_corners.h"
#include "scene/md2_model.h"

namespace qs::scene::gl {

struct CachedModel {
  Md2Model model;
  Md2SharedCorners corners;  // the model's triangles over shared vertices
  bool stand_in = false;  // the file could not be read; a box is drawn instead
};

class ModelCache {
 public:
  using ErrorHandler = std::function<void(const std::string& message)>;
  explicit ModelCache(ErrorHandler on_error) : on_error_(std::move(on_error)) {}

  // Null only for an empty path.
  const CachedModel* Get(const std::string& path);
  size_t Size() const { return models_.size(); }

 private:
  ErrorHandler on_error_;
  std::map<std::string, CachedModel> models_;
};

// The stand-in: a box 24 x 24 x 54 model units standing on z = -24, the frame of a
// typical MD2 figure, with one frame named "stand".
Md2Model StandInBoxModel();

}  // namespace qs::scene::gl
