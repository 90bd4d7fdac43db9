// MD2 model files: the worker, the bench and the lanterns. Reads the binary layout
// into plain data (frames, texture coordinates, triangles, named animations, smooth
// normals computed from the mesh) and writes it back. No drawing here.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qs::scene {

// Design limits of the format; files that claim more are refused.
inline constexpr int kMd2MaxVertices = 2048;
inline constexpr int kMd2MaxTexcoords = 2048;
inline constexpr int kMd2MaxTriangles = 4096;
inline constexpr int kMd2MaxFrames = 512;
inline constexpr int kMd2MaxSkinSize = 4096;
inline constexpr int kMd2FrameNameLength = 16;

// One triangle: three position indices and three texture-coordinate indices.
// Front faces wind counter-clockwise seen from outside (right-handed, +Z up).
struct Md2Triangle {
  uint16_t vertex[3];
  uint16_t texcoord[3];
};

struct Md2Frame {
  std::string name;                 // e.g. "stand01"
  std::vector<glm::vec3> positions; // model units
  std::vector<glm::vec3> normals;   // unit length, one per position
};

// A run of consecutive frames sharing a base name ("stand01".."stand08" -> "stand").
struct Md2Animation {
  std::string name;
  int first_frame;
  int frame_count;
};

struct Md2Model {
  int skin_width = 0, skin_height = 0;
  std::vector<glm::vec2> texcoords;      // already divided by the skin size (0..1, v down)
  std::vector<Md2Triangle> triangles;
  std::vector<Md2Frame> frames;          // every frame has the same vertex count
  std::vector<Md2Animation> animations;  // in frame order
  const Md2Animation* FindAnimation(std::string_view name) const;
};

struct Md2ReadResult {
  std::optional<Md2Model> model;
  std::string error;  // empty when model is set
};

// Parses a whole file held in memory. Never reads outside `bytes`.
Md2ReadResult ReadMd2(std::string_view bytes);
// Reads a file; the error text names the file and the reason.
Md2ReadResult ReadMd2File(const std::string& path);
// The standard binary layout (ident "IDP2", version 8), each frame quantised to bytes
// with its own scale and translation. Normal-index bytes are written as 0.
std::string WriteMd2(const Md2Model& model);

// "stand01" -> "stand": the frame name without its trailing digits.
std::string Md2AnimationBaseName(std::string_view frame_name);
// Groups consecutive frames with the same base name, in frame order.
std::vector<Md2Animation> Md2AnimationsFromFrames(const std::vector<Md2Frame>& frames);
// Area-weighted average of the face normals around each position (unit length;
// (0, 0, 1) for a position no triangle touches or whose faces cancel out).
std::vector<glm::vec3> Md2SmoothNormals(const std::vector<glm::vec3>& positions,
                                        const std::vector<Md2Triangle>& triangles);

}  // namespace qs::scene
