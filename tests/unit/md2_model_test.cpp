// MD2 reader and writer: round trip, animation grouping, normals, refusal of bad files.
#include "scene/md2_model.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cstring>
#include <functional>

namespace qs::scene {
namespace {

// A closed box 4 x 6 x 10 centred on `centre`: 8 corners, 12 outward-facing triangles.
std::vector<glm::vec3> BoxCorners(glm::vec3 centre) {
  // Bit 0 of i picks x = ±2, bit 1 y = ±3 and bit 2 z = ±5, so i = 5 gives centre + (2, -3, 5).
  std::vector<glm::vec3> p;
  for (int i = 0; i < 8; ++i)
    p.push_back(centre + glm::vec3(i & 1 ? 2.0f : -2.0f, i & 2 ? 3.0f : -3.0f, i & 4 ? 5.0f : -5.0f));
  return p;
}

Md2Model SampleModel() {
  // A 64 by 32 skin with four texture coordinates; six quads are each split into two triangles
  // that share the quad's first and third corners, giving twelve triangles.
  Md2Model m;
  m.skin_width = 64;
  m.skin_height = 32;
  m.texcoords = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 1.0f}, {0.25f, 0.5f}};
  const int quads[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                           {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
  for (const auto& q : quads) {
    m.triangles.push_back({{uint16_t(q[0]), uint16_t(q[1]), uint16_t(q[2])}, {0, 1, 2}});
    m.triangles.push_back({{uint16_t(q[0]), uint16_t(q[2]), uint16_t(q[3])}, {0, 2, 3}});
  }
  const char* names[] = {"stand01", "stand02", "run1", "run2", "run3", "jump01"};
  // Frame names group as two stand, three run and one jump frame; each frame's box moves by (1.5,
  // -1, 1) per frame, and normals are left empty for the reader to compute.
  for (int f = 0; f < 6; ++f)
    m.frames.push_back({names[f], BoxCorners(glm::vec3(f * 1.5f, -f, 20.0f + f)), {}});
  return m;
}

// Field offsets of the 68-byte header.
constexpr size_t kNumXyz = 24, kNumFrames = 40, kSkinWidth = 8, kFrameSize = 16, kVersion = 4,
                 kOfsTris = 52, kOfsFrames = 56;

// Writes the four bytes of v in the machine's own byte order at offset at, for corrupting header
// fields in place.
void PutI32(std::string& bytes, size_t at, int32_t v) { std::memcpy(&bytes[at], &v, 4); }
int32_t GetI32(const std::string& bytes, size_t at) {
  int32_t v;
  std::memcpy(&v, &bytes[at], 4);
  return v;
}

TEST(Md2Model, WriteThenReadKeepsTheMeshWithinQuantisation) {
  Md2Model original = SampleModel();
  std::string bytes = WriteMd2(original);
  // The file starts with the four-byte IDP2 ident.
  ASSERT_EQ(bytes.substr(0, 4), "IDP2");
  Md2ReadResult read = ReadMd2(bytes);
  ASSERT_TRUE(read.model) << read.error;
  const Md2Model& m = *read.model;
  EXPECT_EQ(m.skin_width, 64);
  EXPECT_EQ(m.skin_height, 32);
  ASSERT_EQ(m.texcoords.size(), original.texcoords.size());
  for (size_t i = 0; i < m.texcoords.size(); ++i) {
    // Texture coordinates come back within half a texel: 0.5 / 64 across and 0.5 / 32 down.
    EXPECT_NEAR(m.texcoords[i].x, original.texcoords[i].x, 0.5f / 64);
    EXPECT_NEAR(m.texcoords[i].y, original.texcoords[i].y, 0.5f / 32);
  }
  ASSERT_EQ(m.triangles.size(), original.triangles.size());
  for (size_t i = 0; i < m.triangles.size(); ++i)
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(m.triangles[i].vertex[k], original.triangles[i].vertex[k]);
      EXPECT_EQ(m.triangles[i].texcoord[k], original.triangles[i].texcoord[k]);
    }
  ASSERT_EQ(m.frames.size(), original.frames.size());
  for (size_t f = 0; f < m.frames.size(); ++f) {
    EXPECT_EQ(m.frames[f].name, original.frames[f].name);
    ASSERT_EQ(m.frames[f].positions.size(), 8u);
    ASSERT_EQ(m.frames[f].normals.size(), 8u);
    for (size_t v = 0; v < 8; ++v) {
      // Each axis is quantised to 255 steps over the frame's extent (at most 10 units).
      EXPECT_LT(glm::length(m.frames[f].positions[v] - original.frames[f].positions[v]), 0.05f);
    }
  }
  // Positions already quantised must quantise to the same bytes again, so a read model writes out
  // unchanged.
  EXPECT_EQ(WriteMd2(m), bytes) << "writing what was read gives the same bytes";
}

TEST(Md2Model, NormalsPointOutOfAClosedMeshAndAreUnitLength) {
  Md2ReadResult read = ReadMd2(WriteMd2(SampleModel()));
  ASSERT_TRUE(read.model) << read.error;
  for (const Md2Frame& frame : read.model->frames) {
    glm::vec3 centre(0.0f);
    // The centre is the mean of the eight corners.
    for (const glm::vec3& p : frame.positions) centre += p / 8.0f;
    for (size_t v = 0; v < frame.positions.size(); ++v) {
      EXPECT_NEAR(glm::length(frame.normals[v]), 1.0f, 1e-4f);
      // A dot product above 0.5 keeps each normal within 60 degrees of the direction out from the
      // centre.
      EXPECT_GT(glm::dot(frame.normals[v], glm::normalize(frame.positions[v] - centre)), 0.5f);
    }
  }
}

TEST(Md2Model, FlatSquareHasNormalsAlongItsFaceAndLooseVerticesGetUp) {
  std::vector<glm::vec3> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {9, 9, 9}};
  std::vector<Md2Triangle> t = {{{0, 1, 2}, {0, 0, 0}}, {{0, 2, 3}, {0, 0, 0}}};
  // Both triangles wind counter-clockwise seen from +z, so the shared normal is (0, 0, 1); vertex
  // 4 is in no triangle and still gets (0, 0, 1).
  std::vector<glm::vec3> n = Md2SmoothNormals(p, t);
  for (int v = 0; v < 5; ++v) EXPECT_EQ(n[v], glm::vec3(0, 0, 1)) << v;
}

TEST(Md2Model, AnimationsGroupConsecutiveFramesByBaseName) {
  Md2ReadResult read = ReadMd2(WriteMd2(SampleModel()));
  ASSERT_TRUE(read.model) << read.error;
  const auto& a = read.model->animations;
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].name, "stand");
  EXPECT_EQ(a[0].first_frame, 0);
  EXPECT_EQ(a[0].frame_count, 2);
  EXPECT_EQ(a[1].name, "run");
  EXPECT_EQ(a[1].first_frame, 2);
  EXPECT_EQ(a[1].frame_count, 3);
  EXPECT_EQ(a[2].name, "jump");
  EXPECT_EQ(a[2].first_frame, 5);
  EXPECT_EQ(a[2].frame_count, 1);
  ASSERT_NE(read.model->FindAnimation("run"), nullptr);
  EXPECT_EQ(read.model->FindAnimation("run")->first_frame, 2);
  EXPECT_EQ(read.model->FindAnimation("walk"), nullptr);
}

TEST(Md2Model, BaseNameStripsOnlyTrailingDigits) {
  const std::pair<const char*, const char*> cases[] = {
      {"stand01", "stand"}, {"run8", "run"}, {"pain2a", "pain2a"}, {"frame", "frame"}, {"123", ""}};
  // Only digits at the end are removed, so "pain2a" stays whole and a name of digits alone gives
  // an empty base.
  for (const auto& [name, base] : cases) EXPECT_EQ(Md2AnimationBaseName(name), base) << name;
}

TEST(Md2Model, SameBaseNameSeparatedByAnotherFormsTwoAnimations) {
  std::vector<Md2Frame> frames = {{"stand1", {}, {}}, {"run1", {}, {}}, {"stand2", {}, {}}};
  // Grouping looks only at neighbouring frames, so stand, run, stand gives three animations, the
  // last starting at frame 2.
  auto a = Md2AnimationsFromFrames(frames);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[2].name, "stand");
  EXPECT_EQ(a[2].first_frame, 2);
}

TEST(Md2Model, EveryTruncationIsRefused) {
  std::string bytes = WriteMd2(SampleModel());
  // The last four bytes are the (unread) command list; anything shorter cuts into the frames.
  for (size_t length = 0; length + 4 < bytes.size(); ++length) {
    // Every prefix up to five bytes short of the whole must give no model and a non-empty error.
    Md2ReadResult read = ReadMd2(std::string_view(bytes).substr(0, length));
    EXPECT_FALSE(read.model) << "length " << length;
    EXPECT_FALSE(read.error.empty()) << "length " << length;
  }
}

TEST(Md2Model, CorruptedFilesAreRefusedWithAReason) {
  struct Case {
    const char* what;
    std::function<void(std::string&)> corrupt;
    const char* reason_contains;
  };
  const std::string good = WriteMd2(SampleModel());
  // The triangle offset is read from the written header, so corruptions aimed at the first
  // triangle follow wherever the writer put it.
  const size_t first_triangle = static_cast<size_t>(GetI32(good, kOfsTris));
  const Case cases[] = {
      {"truncated header", [](std::string& b) { b.resize(40); }, "header"},
      {"wrong ident", [](std::string& b) { b[0] = 'X'; }, "IDP2"},
      {"wrong version", [](std::string& b) { PutI32(b, kVersion, 7); }, "version"},
      {"no vertices", [](std::string& b) { PutI32(b, kNumXyz, 0); }, "vertex count"},
      {"absurd vertex count", [](std::string& b) { PutI32(b, kNumXyz, 1 << 30); }, "vertex count"},
      {"absurd frame count", [](std::string& b) { PutI32(b, kNumFrames, 0x7fffffff); }, "frame count"},
      {"negative frame count", [](std::string& b) { PutI32(b, kNumFrames, -1); }, "frame count"},
      {"zero skin width", [](std::string& b) { PutI32(b, kSkinWidth, 0); }, "skin width"},
      {"frame size mismatch", [](std::string& b) { PutI32(b, kFrameSize, 44); }, "frame size"},
      {"frames past the end", [](std::string& b) { PutI32(b, kOfsFrames, int32_t(b.size()) - 8); }, "past the end"},
      {"huge frame offset", [](std::string& b) { PutI32(b, kOfsFrames, 0x7ffffff0); }, "past the end"},
      {"negative triangle offset", [](std::string& b) { PutI32(b, kOfsTris, -12); }, "past the end"},
      {"vertex index out of range",
       [first_triangle](std::string& b) { b[first_triangle + 2] = 8; }, "vertex 8"},
      {"texcoord index out of range",
       [first_triangle](std::string& b) { b[first_triangle + 8] = 4; }, "texture coordinate 4"},
      {"non-finite scale",
       [](std::string& b) { PutI32(b, size_t(GetI32(b, kOfsFrames)), 0x7f800000); }, "non-finite"},
      // A finite scale of 3e38 times a packed 255 is past the largest float.
      {"vertex overflowing a float",
       [](std::string& b) { PutI32(b, size_t(GetI32(b, kOfsFrames)), 0x7f61b1e6); }, "out of range"},
  };
  for (const Case& c : cases) {
    std::string bytes = good;
    // Each case corrupts its own copy of the good bytes, so only one field is wrong at a time, and
    // the error must contain the case's reason text.
    c.corrupt(bytes);
    Md2ReadResult read = ReadMd2(bytes);
    EXPECT_FALSE(read.model) << c.what;
    EXPECT_NE(read.error.find(c.reason_contains), std::string::npos)
        << c.what << ": got \"" << read.error << "\"";
  }
}

TEST(Md2Model, MissingFileErrorNamesTheFile) {
  // A file that cannot be opened gives no model and an error that names the path tried.
  Md2ReadResult read = ReadMd2File("/nonexistent/folder/soldier.md2");
  EXPECT_FALSE(read.model);
  EXPECT_NE(read.error.find("/nonexistent/folder/soldier.md2"), std::string::npos) << read.error;
}

}  // namespace
}  // namespace qs::scene
