// MD2 reader and writer: bounds-checked parsing of the little-endian binary layout,
// animation names from frame names, normals from the mesh, byte quantisation on write.
#include "scene/md2_model.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace qs::scene {
namespace {

// Seventeen 32-bit header fields, read in the order Header declares them.
constexpr int kHeaderSize = 17 * 4;
constexpr int kTexcoordSize = 4;       // two 16-bit values
constexpr int kTriangleSize = 12;      // six 16-bit values
constexpr int kFrameHeaderSize = 40;   // scale, translate, name
constexpr int kFrameVertexSize = 4;    // three bytes and a normal index

struct Header {
  int32_t ident, version, skin_width, skin_height, frame_size, num_skins, num_xyz, num_st,
      num_tris, num_glcmds, num_frames, ofs_skins, ofs_st, ofs_tris, ofs_frames, ofs_glcmds,
      ofs_end;
};

// Reads little-endian values at offsets already checked to lie inside the buffer.
class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}
  // Assembles the value byte by byte, so the result does not depend on the host's byte order.
  uint32_t U32(size_t at) const {
    return uint32_t(Byte(at)) | uint32_t(Byte(at + 1)) << 8 | uint32_t(Byte(at + 2)) << 16 |
           uint32_t(Byte(at + 3)) << 24;
  }
  int32_t I32(size_t at) const { return static_cast<int32_t>(U32(at)); }
  // Bytes FF FF give -1 here and 65535 through U16.
  int16_t I16(size_t at) const { return static_cast<int16_t>(Byte(at) | Byte(at + 1) << 8); }
  uint16_t U16(size_t at) const { return static_cast<uint16_t>(Byte(at) | Byte(at + 1) << 8); }
  // memcpy reinterprets the 32 bits as an IEEE float without breaking aliasing rules.
  float F32(size_t at) const {
    uint32_t bits = U32(at);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
  }
  uint8_t Byte(size_t at) const { return static_cast<uint8_t>(bytes_[at]); }
  // Stops at the first NUL, or keeps all `length` bytes when there is none; substr clamps at the
  // buffer's end.
  std::string Name(size_t at, size_t length) const {
    std::string_view raw = bytes_.substr(at, length);
    return std::string(raw.substr(0, raw.find('\0')));
  }

 private:
  std::string_view bytes_;
};

class ByteWriter {
 public:
  void I32(int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  }
  void I16(int v) {
    uint16_t u = static_cast<uint16_t>(v);
    out_.push_back(static_cast<char>(u & 0xFF));
    out_.push_back(static_cast<char>(u >> 8));
  }
  void F32(float f) {
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    I32(static_cast<int32_t>(bits));
  }
  void Byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
  // Pads with NULs up to `length` and cuts longer names, so every name field has the same width.
  void Name(const std::string& name, size_t length) {
    for (size_t i = 0; i < length; ++i) out_.push_back(i < name.size() ? name[i] : '\0');
  }
  void PatchI32(size_t at, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
  }
  size_t size() const { return out_.size(); }
  std::string Take() { return std::move(out_); }

 private:
  std::string out_;
};

Md2ReadResult Fail(std::string reason) { return Md2ReadResult{std::nullopt, std::move(reason)}; }

// True when [offset, offset + count * item_size) lies inside a buffer of `total` bytes.
bool SectionFits(int64_t offset, int64_t count, int64_t item_size, int64_t total) {
  // Compares against total - offset instead of forming offset + count * item_size. Example: offset
  // 68, 10 items of 4 bytes, total 100 gives 40 <= 32, which fails.
  return offset >= 0 && count >= 0 && offset <= total && count * item_size <= total - offset;
}

// Returns the message for the first failing count, or an empty string when all are in range.
std::string CheckCounts(const Header& h) {
  auto out_of_range = [](const char* what, int value, int low, int high) {
    std::ostringstream s;
    s << what << " " << value << " is out of range " << low << ".." << high;
    return s.str();
  };
  if (h.num_xyz < 1 || h.num_xyz > kMd2MaxVertices)
    return out_of_range("vertex count", h.num_xyz, 1, kMd2MaxVertices);
  if (h.num_st < 0 || h.num_st > kMd2MaxTexcoords)
    return out_of_range("texture coordinate count", h.num_st, 0, kMd2MaxTexcoords);
  if (h.num_tris < 0 || h.num_tris > kMd2MaxTriangles)
    return out_of_range("triangle count", h.num_tris, 0, kMd2MaxTriangles);
  if (h.num_frames < 1 || h.num_frames > kMd2MaxFrames)
    return out_of_range("frame count", h.num_frames, 1, kMd2MaxFrames);
  if (h.skin_width < 1 || h.skin_width > kMd2MaxSkinSize)
    return out_of_range("skin width", h.skin_width, 1, kMd2MaxSkinSize);
  if (h.skin_height < 1 || h.skin_height > kMd2MaxSkinSize)
    return out_of_range("skin height", h.skin_height, 1, kMd2MaxSkinSize);
  // Example: 100 vertices need a frame size of 40 + 4 * 100 = 440.
  if (h.frame_size != kFrameHeaderSize + kFrameVertexSize * h.num_xyz)
    return "frame size does not match the vertex count";
  return {};
}

// Runs after CheckCounts, which guarantees a frame_size that is positive and consistent. Skins and
// GL commands are not checked because the reader never reads them.
std::string CheckSections(const Header& h, int64_t total) {
  if (!SectionFits(h.ofs_st, h.num_st, kTexcoordSize, total))
    return "texture coordinates lie past the end of the file";
  if (!SectionFits(h.ofs_tris, h.num_tris, kTriangleSize, total))
    return "triangles lie past the end of the file";
  if (!SectionFits(h.ofs_frames, h.num_frames, h.frame_size, total))
    return "frames lie past the end of the file";
  return {};
}

}  // namespace

// A linear scan that returns the first animation with that name.
const Md2Animation* Md2Model::FindAnimation(std::string_view name) const {
  for (const Md2Animation& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

// Strips only trailing digits. "run" stays "run", and "123" becomes empty.
std::string Md2AnimationBaseName(std::string_view frame_name) {
  size_t end = frame_name.size();
  while (end > 0 && frame_name[end - 1] >= '0' && frame_name[end - 1] <= '9') --end;
  return std::string(frame_name.substr(0, end));
}

std::vector<Md2Animation> Md2AnimationsFromFrames(const std::vector<Md2Frame>& frames) {
  std::vector<Md2Animation> animations;
  for (int i = 0; i < static_cast<int>(frames.size()); ++i) {
    std::string base = Md2AnimationBaseName(frames[i].name);
    // Only adjacent frames are merged. A base name that comes back after another one starts a
    // second animation with the same name.
    if (!animations.empty() && animations.back().name == base) {
      ++animations.back().frame_count;
    } else {
      animations.push_back(Md2Animation{base, i, 1});
    }
  }
  return animations;
}

// The cross products are not normalised before summing, so larger triangles pull a shared vertex's
// normal harder. Normalising happens once, after all triangles are added.
std::vector<glm::vec3> Md2SmoothNormals(const std::vector<glm::vec3>& positions,
                                        const std::vector<Md2Triangle>& triangles) {
  std::vector<glm::vec3> sums(positions.size(), glm::vec3(0.0f));
  for (const Md2Triangle& t : triangles) {
    // Skipping out-of-range indices lets this run on unchecked meshes. ReadMd2 has already
    // rejected such triangles.
    if (t.vertex[0] >= positions.size() || t.vertex[1] >= positions.size() ||
        t.vertex[2] >= positions.size())
      continue;
    const glm::vec3& a = positions[t.vertex[0]];
    const glm::vec3& b = positions[t.vertex[1]];
    const glm::vec3& c = positions[t.vertex[2]];
    glm::vec3 weighted = glm::cross(b - a, c - a);  // length is twice the area
    for (uint16_t v : t.vertex) sums[v] += weighted;
  }
  for (glm::vec3& n : sums) {
    float length = glm::length(n);
    n = length > 1e-12f ? n / length : glm::vec3(0.0f, 0.0f, 1.0f);
  }
  return sums;
}

Md2ReadResult ReadMd2(std::string_view bytes) {
  const int64_t total = static_cast<int64_t>(bytes.size());
  if (total < kHeaderSize) return Fail("file is shorter than the MD2 header");
  ByteReader in(bytes);
  if (bytes.substr(0, 4) != "IDP2") return Fail("not an MD2 file (ident is not IDP2)");
  // Field n sits at byte 4 * n of the header.
  auto field = [&in](int index) { return in.I32(static_cast<size_t>(index) * 4); };
  const Header h{field(0),  field(1),  field(2),  field(3),  field(4),  field(5),
                 field(6),  field(7),  field(8),  field(9),  field(10), field(11),
                 field(12), field(13), field(14), field(15), field(16)};
  if (h.version != 8) return Fail("unsupported MD2 version " + std::to_string(h.version));
  // Counts are checked before sections because SectionFits relies on the validated frame_size and
  // counts.
  if (std::string e = CheckCounts(h); !e.empty()) return Fail(e);
  if (std::string e = CheckSections(h, total); !e.empty()) return Fail(e);

  Md2Model model;
  model.skin_width = h.skin_width;
  model.skin_height = h.skin_height;

  model.texcoords.reserve(h.num_st);
  for (int i = 0; i < h.num_st; ++i) {
    size_t at = static_cast<size_t>(h.ofs_st) + static_cast<size_t>(i) * kTexcoordSize;
    // The skin size is at least 1, so this never divides by zero. Example: s = 128 on a 256-wide
    // skin gives 0.5.
    model.texcoords.emplace_back(float(in.I16(at)) / float(h.skin_width),
                                 float(in.I16(at + 2)) / float(h.skin_height));
  }

  model.triangles.reserve(h.num_tris);
  for (int i = 0; i < h.num_tris; ++i) {
    size_t at = static_cast<size_t>(h.ofs_tris) + static_cast<size_t>(i) * kTriangleSize;
    Md2Triangle t{};
    for (int k = 0; k < 3; ++k) {
      t.vertex[k] = in.U16(at + 2 * k);
      t.texcoord[k] = in.U16(at + 6 + 2 * k);
      // Any index outside the header's counts fails the whole read. This lets later per-frame code
      // index positions without further checks.
      if (t.vertex[k] >= h.num_xyz)
        return Fail("triangle " + std::to_string(i) + " uses vertex " +
                    std::to_string(t.vertex[k]) + " of " + std::to_string(h.num_xyz));
      if (t.texcoord[k] >= h.num_st)
        return Fail("triangle " + std::to_string(i) + " uses texture coordinate " +
                    std::to_string(t.texcoord[k]) + " of " + std::to_string(h.num_st));
    }
    model.triangles.push_back(t);
  }

  model.frames.reserve(h.num_frames);
  for (int f = 0; f < h.num_frames; ++f) {
    // Each frame holds 12 bytes of scale, 12 of translation, a 16-byte name, then 4 bytes per
    // vertex.
    size_t at = static_cast<size_t>(h.ofs_frames) + static_cast<size_t>(f) * h.frame_size;
    glm::vec3 scale(in.F32(at), in.F32(at + 4), in.F32(at + 8));
    glm::vec3 translate(in.F32(at + 12), in.F32(at + 16), in.F32(at + 20));
    for (int k = 0; k < 3; ++k)
      if (!std::isfinite(scale[k]) || !std::isfinite(translate[k]))
        return Fail("frame " + std::to_string(f) + " has a non-finite scale or translation");
    Md2Frame frame;
    frame.name = in.Name(at + 24, kMd2FrameNameLength);
    frame.positions.reserve(h.num_xyz);
    size_t v_at = at + kFrameHeaderSize;
    for (int v = 0; v < h.num_xyz; ++v, v_at += kFrameVertexSize) {
      // Example: packed 255 with scale 0.5 and translate -10 gives 117.5.
      glm::vec3 packed(in.Byte(v_at), in.Byte(v_at + 1), in.Byte(v_at + 2));
      const glm::vec3 position = packed * scale + translate;
      // Finite scale and translation can still overflow a float for a packed 255.
      if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z))
        return Fail("frame " + std::to_string(f) + " has vertex " + std::to_string(v) + " out of range");
      frame.positions.push_back(position);
    }
    // Normals come from this frame's positions with the shared triangle list, so they follow the
    // animation.
    frame.normals = Md2SmoothNormals(frame.positions, model.triangles);
    model.frames.push_back(std::move(frame));
  }
  // Runs only after every frame is read, because grouping looks at consecutive frame names.
  model.animations = Md2AnimationsFromFrames(model.frames);
  return Md2ReadResult{std::move(model), {}};
}

Md2ReadResult ReadMd2File(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  // Opening and reading fail with separate messages. A parse error from ReadMd2 gets the path put
  // in front.
  if (!file) return Fail("cannot open model file " + path);
  std::ostringstream contents;
  contents << file.rdbuf();
  if (file.bad()) return Fail("cannot read model file " + path);
  Md2ReadResult result = ReadMd2(contents.str());
  if (!result.model) result.error = "model file " + path + ": " + result.error;
  return result;
}

std::string WriteMd2(const Md2Model& model) {
  // The vertex count is taken from the first frame. Shorter frames are padded with their low
  // corner, and longer ones are truncated.
  const int num_xyz = model.frames.empty() ? 0 : static_cast<int>(model.frames[0].positions.size());
  const int num_st = static_cast<int>(model.texcoords.size());
  const int num_tris = static_cast<int>(model.triangles.size());
  const int num_frames = static_cast<int>(model.frames.size());
  const int frame_size = kFrameHeaderSize + kFrameVertexSize * num_xyz;
  const int ofs_st = kHeaderSize;
  const int ofs_tris = ofs_st + kTexcoordSize * num_st;
  const int ofs_frames = ofs_tris + kTriangleSize * num_tris;
  const int ofs_glcmds = ofs_frames + frame_size * num_frames;
  const int num_glcmds = 1;  // an empty command list: just its terminating zero
  const int ofs_end = ofs_glcmds + 4 * num_glcmds;

  ByteWriter out;
  for (char c : std::string_view("IDP2")) out.Byte(static_cast<uint8_t>(c));
  // The header has no skins: num_skins is 0, and ofs_skins equals ofs_st.
  for (int v : {8, model.skin_width, model.skin_height, frame_size, 0, num_xyz, num_st, num_tris,
                num_glcmds, num_frames, ofs_st, ofs_st, ofs_tris, ofs_frames, ofs_glcmds, ofs_end})
    out.I32(v);

  for (const glm::vec2& uv : model.texcoords) {
    // Undoes the reader's division by the skin size, rounding to the nearest texel.
    out.I16(static_cast<int>(std::lround(uv.x * model.skin_width)));
    out.I16(static_cast<int>(std::lround(uv.y * model.skin_height)));
  }
  for (const Md2Triangle& t : model.triangles) {
    for (uint16_t v : t.vertex) out.I16(v);
    for (uint16_t v : t.texcoord) out.I16(v);
  }
  for (const Md2Frame& frame : model.frames) {
    // Both corners start at zero and are replaced by the first position when there is one, so an
    // empty frame ends with zero scale.
    glm::vec3 low(0.0f), high(0.0f);
    if (!frame.positions.empty()) low = high = frame.positions[0];
    for (const glm::vec3& p : frame.positions) {
      low = glm::min(low, p);
      high = glm::max(high, p);
    }
    // The bounding box is spread over 255 steps. Example: x from -10 to 117.5 gives scale 0.5, and
    // low -10 becomes the translation.
    glm::vec3 scale = (high - low) / 255.0f;
    for (int k = 0; k < 3; ++k) out.F32(scale[k]);
    for (int k = 0; k < 3; ++k) out.F32(low[k]);
    out.Name(frame.name, kMd2FrameNameLength);
    for (int v = 0; v < num_xyz; ++v) {
      glm::vec3 p = v < static_cast<int>(frame.positions.size()) ? frame.positions[v] : low;
      for (int k = 0; k < 3; ++k) {
        // An axis with zero extent stores 0, which the reader decodes back to low.
        float q = scale[k] > 0.0f ? (p[k] - low[k]) / scale[k] : 0.0f;
        // The clamp keeps rounding drift inside a byte.
        out.Byte(static_cast<uint8_t>(std::clamp(std::lround(q), 0L, 255L)));
      }
      out.Byte(0);  // normal index: unused, normals come from the mesh
    }
  }
  // The single zero that ofs_glcmds and ofs_end were sized for.
  out.I32(0);
  return out.Take();
}

}  // namespace qs::scene
