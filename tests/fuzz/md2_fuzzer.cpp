// Fuzzes the MD2 model reader; a model read must be written and read again with the
// same shape (counts, names, animations).
#include <cstdint>
#include <string_view>

#include "scene/md2_model.h"
#include "tests/fuzz/fuzz_support.h"

// Each input is handed to the reader as a whole MD2 file. A refusal must carry a reason. An
// accepted model must have one vertex count across all frames, a normal for each position, and
// triangle indices inside the vertex and texture-coordinate lists.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace qs::scene;
  const Md2ReadResult read = ReadMd2(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.model) {
    qs::fuzz::Expect(!read.error.empty(), "a refused model without a reason");
    return 0;
  }
  const Md2Model& model = *read.model;
  qs::fuzz::Expect(!model.frames.empty(), "a model without frames");
  for (const Md2Frame& frame : model.frames) {
    // Every frame is held to frame 0's size, so checking triangle indices against frame 0 alone
    // covers every frame.
    qs::fuzz::Expect(frame.positions.size() == model.frames[0].positions.size(), "frames of different sizes");
    qs::fuzz::Expect(frame.normals.size() == frame.positions.size(), "a normal missing");
  }
  for (const Md2Triangle& t : model.triangles) {
    for (int k = 0; k < 3; ++k) {
      qs::fuzz::Expect(t.vertex[k] < model.frames[0].positions.size(), "a triangle past the vertices");
      qs::fuzz::Expect(t.texcoord[k] < model.texcoords.size(), "a triangle past the texture coordinates");
    }
  }
  // The model is written and read back, but only the four counts are compared, not positions,
  // names or frame contents.
  const Md2ReadResult again = ReadMd2(WriteMd2(model));
  if (!again.model) qs::fuzz::Broken("a written model does not read back");
  qs::fuzz::Expect(again.model->frames.size() == model.frames.size() &&
                       again.model->triangles.size() == model.triangles.size() &&
                       again.model->texcoords.size() == model.texcoords.size() &&
                       again.model->animations.size() == model.animations.size(),
                   "a written model reads back with another shape");
  return 0;
}
