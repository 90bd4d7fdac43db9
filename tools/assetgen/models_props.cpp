// The still models: bench.md2 (a park bench of three seat and three back slats on
// wrought-iron ends, skin wood.jpg) and lantern.md2 (a glass lantern on an iron post on a
// sandstone plinth, skin lampglow.jpg). One frame each. Both are built upright (+Z up)
// and then turned into the axes their scene objects use: the room turns the bench with
// Direction (-1, 0, 0), Up (0, -1, 0) and the lanterns with Up (0, -1, 0), so in the file
// "up" is model -Y. Bench: origin at its vertical centre, 57 units long along X, seat
// facing -Z (toward the board). Lantern: plinth at y = +140, lamp top at y = -150.

#include "assetgen.h"
#include "mesh_builder.h"

namespace assetgen {
namespace {

using glm::vec2;
using glm::vec3;

// `turn` takes the upright building axes to the file's axes.
scene::Md2Model StillModel(const MeshBuilder& mesh, const glm::mat4& turn) {
  return mesh.Finish({mesh.Pose("still01", {turn})});
}

// Columns are the images of the building axes x, y, z.
glm::mat4 Axes(vec3 x, vec3 y, vec3 z) {
  return glm::mat4(glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4(0, 0, 0, 1));
}

scene::Md2Model Bench() {
  MeshBuilder m(512, 512);
  auto plank = [](int row) { return SkinRect{0.0f, row * 96.0f + 4.0f, 512.0f, row * 96.0f + 92.0f}; };
  const SkinRect iron{0, 388, 512, 508};
  const float half_length = 28.5f;
  // Seat slats (top of the seat at z = -3, half a world unit above the ground at z = -17).
  for (int i = 0; i < 3; ++i) {
    float x0 = -8.5f + float(i) * 5.9f;
    m.AddBox(vec3(x0, -half_length, -4.6f), vec3(x0 + 5.0f, half_length, -3.0f), plank(i), 0);
  }
  // Back slats, leaning back a little by stepping each one further out.
  for (int i = 0; i < 3; ++i) {
    float z0 = 0.5f + float(i) * 5.6f, x0 = -10.6f - float(i) * 0.9f;
    m.AddBox(vec3(x0, -half_length + 1.0f, z0), vec3(x0 + 1.5f, half_length - 1.0f, z0 + 4.4f), plank(3 - i % 2), 0);
  }
  // Cast-iron ends.
  for (float y : {-23.5f, 23.5f}) {
    m.AddBox(vec3(6.0f, y - 1.0f, -17.0f), vec3(8.0f, y + 1.0f, -4.6f), iron, 0);     // front leg
    m.AddBox(vec3(-12.0f, y - 1.0f, -17.0f), vec3(-10.0f, y + 1.0f, 17.0f), iron, 0); // back leg and back support
    m.AddBox(vec3(-10.0f, y - 1.0f, -6.2f), vec3(8.0f, y + 1.0f, -4.6f), iron, 0);    // seat rail
    m.AddBox(vec3(-10.0f, y - 1.2f, 4.0f), vec3(8.5f, y + 1.2f, 5.4f), iron, 0);      // armrest
    m.AddBox(vec3(6.3f, y - 0.8f, -4.6f), vec3(7.7f, y + 0.8f, 4.0f), iron, 0);       // armrest post
    m.AddBox(vec3(5.0f, y - 1.8f, -17.0f), vec3(9.0f, y + 1.8f, -16.0f), iron, 0);    // feet
    m.AddBox(vec3(-13.0f, y - 1.8f, -17.0f), vec3(-9.0f, y + 1.8f, -16.0f), iron, 0);
    m.AddEllipsoid(vec3(8.5f, y, 4.7f), vec3(1.2f, 1.6f, 1.0f), 8, 5, iron, 0);      // scroll at the armrest end
  }
  // Built: length along Y, seat facing +X, up +Z. File: length along X, seat facing -Z, up -Y.
  return StillModel(m, Axes(vec3(0, 0, -1), vec3(1, 0, 0), vec3(0, -1, 0)));
}

scene::Md2Model Lantern() {
  MeshBuilder m(256, 256);
  const SkinRect glass{4, 4, 124, 124}, iron{132, 4, 252, 124}, stone{4, 132, 124, 252}, bronze{132, 132, 252, 252};
  m.AddBox(vec3(-15, -15, -140), vec3(15, 15, -120), stone, 0);
  m.AddBox(vec3(-11, -11, -120), vec3(11, 11, -110), stone, 0);
  m.AddTube(vec3(0, 0, -110), vec3(0, 0, 80), vec2(5.0f), vec2(3.4f), 10, iron, 0);
  m.AddEllipsoid(vec3(0, 0, -104), vec3(7.0f, 7.0f, 3.5f), 10, 6, iron, 0);
  m.AddEllipsoid(vec3(0, 0, 40), vec3(5.0f, 5.0f, 2.5f), 10, 6, iron, 0);
  m.AddEllipsoid(vec3(0, 0, 76), vec3(7.0f, 7.0f, 4.0f), 10, 6, iron, 0);
  // Lamp: iron base plate, glowing glass box with iron corner posts, bronze roof, finial.
  m.AddBox(vec3(-13, -13, 80), vec3(13, 13, 86), iron, 0);
  m.AddBox(vec3(-10, -10, 86), vec3(10, 10, 120), glass, 0);
  for (int c = 0; c < 4; ++c) {
    float x = (c & 1) ? 9.0f : -11.0f, y = (c & 2) ? 9.0f : -11.0f;
    m.AddBox(vec3(x, y, 86), vec3(x + 2.0f, y + 2.0f, 120), iron, 0);
  }
  m.AddBox(vec3(-12, -12, 120), vec3(12, 12, 123), iron, 0);
  m.AddRevolved(vec3(0, 0, 123), vec3(0, 0, 1), glm::normalize(vec3(1, 1, 0)), 4,
                {{0.0f, 24.0f, 24.0f}, {14.0f, 9.0f, 9.0f}, {20.0f, 3.0f, 3.0f}, {22.0f, 0.0f, 0.0f}}, bronze, 0);
  m.AddEllipsoid(vec3(0, 0, 146), vec3(3.0f, 3.0f, 4.0f), 8, 6, bronze, 0);
  // Built up +Z; in the file up is -Y.
  return StillModel(m, Axes(vec3(1, 0, 0), vec3(0, 0, 1), vec3(0, -1, 0)));
}

}  // namespace

void GeneratePropModels(const Output& out) {
  out.WriteBytes("MDL/bench.md2", scene::WriteMd2(Bench()));
  out.WriteBytes("MDL/lantern.md2", scene::WriteMd2(Lantern()));
}

}  // namespace assetgen
