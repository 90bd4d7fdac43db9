// The worker model (soldier.md2 with skin.jpg, and waste.md2 with waste.jpg in the
// safety-vest look): a person in work clothes and a hard hat built from solids on a
// 13-bone skeleton. Model units, +Z up, facing +X, feet at z = -23, hat top near +32.
// Animations: "stand" (breathing), "run" (walk-run cycle), "jump" (cheering jump),
// eight frames each.
#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstdio>

#include "assetgen.h"
#include "image_io.h"
#include "mesh_builder.h"
#include "skeleton.h"
#include "worker_skin.h"

namespace assetgen {
namespace {

using glm::vec2;
using glm::vec3;
namespace ws = worker_skin;

// The enum order is the index into the bone list and into Pose::turns. kBoneCount sizes both.
enum BoneId { kPelvis, kTorso, kHead, kUpperArmL, kForearmL, kUpperArmR, kForearmR,
              kThighL, kShinL, kFootL, kThighR, kShinR, kFootR, kBoneCount };

// Each entry holds a parent index (-1 for the root) and a point. Every parent index is lower than
// its child's. The points coincide with joints in BuildWorkerMesh: for example, the shin's (0, 3,
// -10) is where the thigh tube ends.
std::vector<Bone> WorkerBones() {
  std::vector<Bone> b(kBoneCount);
  b[kPelvis] = {-1, {0, 0, 3}};
  b[kTorso] = {kPelvis, {0, 0, 4}};
  b[kHead] = {kTorso, {0, 0, 20.5f}};
  b[kUpperArmL] = {kTorso, {0, 6.4f, 18.2f}};
  b[kForearmL] = {kUpperArmL, {0, 6.9f, 9.5f}};
  b[kUpperArmR] = {kTorso, {0, -6.4f, 18.2f}};
  b[kForearmR] = {kUpperArmR, {0, -6.9f, 9.5f}};
  b[kThighL] = {kPelvis, {0, 2.9f, 2.0f}};
  b[kShinL] = {kThighL, {0, 3.0f, -10.0f}};
  b[kFootL] = {kShinL, {0, 3.0f, -20.5f}};
  b[kThighR] = {kPelvis, {0, -2.9f, 2.0f}};
  b[kShinR] = {kThighR, {0, -3.0f, -10.0f}};
  b[kFootR] = {kShinR, {0, -3.0f, -20.5f}};
  return b;
}

// Splits the rectangle at its vertical midpoint. For example, y 0..200 gives 0..100 for the top
// and 100..200 for the bottom. Hips and thighs take the top half of the legs region and knees and
// shins the bottom half.
SkinRect Half(SkinRect r, bool top) {
  float mid = (r.y0 + r.y1) * 0.5f;
  return top ? SkinRect{r.x0, r.y0, r.x1, mid} : SkinRect{r.x0, mid, r.x1, r.y1};
}

// Each solid is tied to one bone and moves rigidly with it in every frame. A vertex never blends
// between bones.
void BuildWorkerMesh(MeshBuilder& m) {
  // Torso: swept from the neck down to the waist, broad at the chest.
  m.AddRevolved(vec3(0, 0, 20.6f), vec3(0, 0, -1), vec3(1, 0, 0), 16,
                {{0.0f, 1.6f, 1.8f}, {0.8f, 3.0f, 5.6f}, {2.2f, 3.9f, 6.9f}, {5.5f, 4.5f, 6.6f},
                 {10.0f, 4.1f, 5.7f}, {14.5f, 3.9f, 5.3f}, {17.0f, 4.2f, 5.6f}},
                ws::kTorso, kTorso);
  // From 4.6 down to 2.6, covering the join between the torso and the hips.
  m.AddTube(vec3(0, 0, 4.6f), vec3(0, 0, 2.6f), vec2(4.5f, 5.9f), vec2(4.6f, 6.0f), 16, ws::kBelt, kPelvis);
  m.AddEllipsoid(vec3(0, 0, 1.6f), vec3(4.3f, 5.8f, 3.6f), 14, 8, Half(ws::kLegs, true), kPelvis);
  m.AddBox(vec3(-1.5f, -6.9f, 0.2f), vec3(2.2f, -5.2f, 3.6f), ws::kLeather, kPelvis);  // tool pouch on the right hip
  // Head, nose, neck and hard hat with its brim.
  m.AddTube(vec3(0, 0, 19.0f), vec3(0, 0, 22.5f), vec2(1.7f), vec2(1.6f), 8, ws::kSkin, kHead);
  m.AddEllipsoid(vec3(0.3f, 0, 25.0f), vec3(3.6f, 3.3f, 4.3f), 16, 12, ws::kHead, kHead);
  m.AddEllipsoid(vec3(3.8f, 0, 24.6f), vec3(0.9f, 0.55f, 1.0f), 6, 4, ws::kSkin, kHead);
  // The hat dome sits above the head ellipsoid and slightly larger. The brim tube below it is
  // wider toward the front than toward the side.
  m.AddEllipsoid(vec3(0.2f, 0, 27.9f), vec3(4.05f, 3.75f, 4.0f), 16, 8, ws::kHat, kHead);
  m.AddTube(vec3(0.7f, 0, 27.2f), vec3(0.7f, 0, 27.9f), vec2(5.6f, 4.7f), vec2(5.4f, 4.5f), 16, ws::kHat, kHead);
  // What shows the worker's facing from above: a peak and a bright lamp at the front
  // of the hat (a dark peak against the yellow), and a pack on the back.
  m.AddBox(vec3(4.0f, -3.2f, 27.1f), vec3(8.2f, 3.2f, 27.8f), ws::kBelt, kHead);
  m.AddEllipsoid(vec3(4.3f, 0, 29.2f), vec3(1.4f, 1.7f, 1.5f), 10, 6, ws::kLamp, kHead);
  m.AddBox(vec3(-8.6f, -4.0f, 8.5f), vec3(-3.6f, 4.0f, 19.5f), ws::kPack, kTorso);
  // Arms: shoulder, sleeve, elbow, forearm, hand.
  for (int side = 0; side < 2; ++side) {
    // s mirrors the side: the left limbs lie at +y and the right at -y, matching the bone points.
    float s = side == 0 ? 1.0f : -1.0f;
    int upper = side == 0 ? kUpperArmL : kUpperArmR, fore = side == 0 ? kForearmL : kForearmR;
    m.AddEllipsoid(vec3(0, s * 6.3f, 17.6f), vec3(2.4f, 2.3f, 2.4f), 10, 6, ws::kSleeves, upper);
    // The sleeve ends at the elbow point (0, s·6.9, 9.5), where the forearm's bone takes over.
    m.AddTube(vec3(0, s * 6.6f, 18.0f), vec3(0, s * 6.9f, 9.6f), vec2(2.0f, 1.9f), vec2(1.7f, 1.6f), 10, ws::kSleeves, upper);
    m.AddEllipsoid(vec3(0, s * 6.9f, 9.5f), vec3(1.6f, 1.6f, 1.6f), 8, 5, ws::kSkin, fore);
    m.AddTube(vec3(0, s * 6.9f, 9.5f), vec3(0.2f, s * 7.1f, 2.0f), vec2(1.6f, 1.5f), vec2(1.25f, 1.15f), 10, ws::kSkin, fore);
    m.AddEllipsoid(vec3(0.3f, s * 7.2f, 0.4f), vec3(1.5f, 1.05f, 2.1f), 8, 6, ws::kLeather, fore);  // gloved hand
    // Legs: thigh, knee, shin, boot.
    int thigh = side == 0 ? kThighL : kThighR, shin = side == 0 ? kShinL : kShinR, foot = side == 0 ? kFootL : kFootR;
    // The thigh runs from the hip down to the knee at z = -10, the point of the shin bone.
    m.AddTube(vec3(0, s * 2.9f, 2.5f), vec3(0, s * 3.0f, -10.0f), vec2(2.9f, 2.8f), vec2(2.2f, 2.1f), 12, Half(ws::kLegs, true), thigh);
    m.AddEllipsoid(vec3(0.2f, s * 3.0f, -10.0f), vec3(2.2f, 2.1f, 2.2f), 10, 6, Half(ws::kLegs, false), shin);
    m.AddTube(vec3(0, s * 3.0f, -10.0f), vec3(0, s * 3.0f, -19.8f), vec2(2.2f, 2.1f), vec2(1.8f, 1.7f), 12, Half(ws::kLegs, false), shin);
    // The boot sole at z = -23 is the lowest point of the model.
    m.AddBox(vec3(-2.3f, s * 3.0f - 1.7f, -23.0f), vec3(2.2f, s * 3.0f + 1.7f, -19.4f), ws::kBoots, foot);
    m.AddEllipsoid(vec3(2.4f, s * 3.0f, -21.4f), vec3(2.4f, 1.75f, 1.6f), 10, 6, ws::kBoots, foot);
  }
}

// Frame k of 8, phase 0..2pi.
float Phase(int k) { return glm::two_pi<float>() * float(k) / 8.0f; }

// One sine cycle over the eight frames.
Pose StandPose(int k) {
  float p = Phase(k), s = std::sin(p);
  Pose pose;
  pose.turns.resize(kBoneCount);
  // The body rises and sinks by 0.25. For example, k = 2 gives sin(π/2) = 1, the highest point.
  pose.root_offset = vec3(0, 0, 0.25f * s);
  pose.turns[kTorso].swing = 1.2f * s;
  pose.turns[kHead].swing = -1.5f * s;
  // The arms use mirrored values: the right arm's second value is the negative of the left's.
  pose.turns[kUpperArmL] = {2.0f * s, 5.0f + 1.5f * s, 0};
  pose.turns[kUpperArmR] = {2.0f * s, -5.0f - 1.5f * s, 0};
  pose.turns[kForearmL].swing = 12.0f + 2.0f * s;
  pose.turns[kForearmR].swing = 12.0f + 2.0f * s;
  pose.turns[kThighL].spread = 2.0f;
  pose.turns[kThighR].spread = -2.0f;
  // The feet take the opposite sign to their thighs.
  pose.turns[kFootL].spread = -2.0f;
  pose.turns[kFootR].spread = 2.0f;
  return pose;
}

// The legs swing in opposition, the arms counter the legs, and the torso keeps a steady lean with
// a sideways sway.
Pose RunPose(int k) {
  float p = Phase(k), s = std::sin(p), c = std::cos(p);
  Pose pose;
  pose.turns.resize(kBoneCount);
  // 1.3|cos| - 0.9 peaks twice per cycle. For example, k = 0 gives 0.4 and k = 2 gives -0.9.
  pose.root_offset = vec3(0, 0, 1.3f * std::fabs(c) - 0.9f);
  pose.turns[kTorso] = {-9.0f, 0, 7.0f * s};
  pose.turns[kHead].swing = 7.0f;
  auto leg = [&](int thigh, int shin, int foot, float sign) {
    float swing = 34.0f * s * sign;
    // The knee bends only while c·sign is positive. For example, at k = 0 the left knee bends 63
    // and the right 8. At k = 4 the values are reversed.
    float bend = 8.0f + 55.0f * std::fmax(0.0f, c * sign);
    pose.turns[thigh].swing = swing;
    pose.turns[shin].swing = -bend;
    // Half the difference of knee bend and thigh swing. For example, left at k = 0: -(0 - 63)·0.5
    // = 31.5.
    pose.turns[foot].swing = -(swing - bend) * 0.5f;
  };
  leg(kThighL, kShinL, kFootL, 1.0f);
  leg(kThighR, kShinR, kFootR, -1.0f);
  // Each arm's first value has the opposite sign to its own thigh's swing (-32s against +34s on
  // the left), so arms and legs counter-swing.
  pose.turns[kUpperArmL] = {-32.0f * s, 6.0f, 0};
  pose.turns[kUpperArmR] = {32.0f * s, -6.0f, 0};
  pose.turns[kForearmL].swing = 55.0f - 15.0f * s;
  pose.turns[kForearmR].swing = 55.0f + 15.0f * s;
  return pose;
}

// Table lookups by frame, so k must be 0..7. Frame 1 is the crouch (lift -3.5, knee 55), frame 4
// the peak (lift 10, arms raised 165) and frame 6 the landing crouch.
Pose JumpPose(int k) {
  const float lift[8] = {0, -3.5f, -1.0f, 6.0f, 10.0f, 7.0f, 0.5f, -2.0f};
  const float knee[8] = {10, 55, 25, 5, 15, 25, 50, 18};
  const float hip[8] = {5, 40, 15, 0, 10, 15, 35, 10};
  const float lean[8] = {-3, -16, -6, 3, 4, 2, -12, -4};
  const float raise[8] = {12, 18, 70, 150, 165, 150, 80, 25};
  const float elbow[8] = {15, 25, 25, 10, 8, 10, 25, 15};
  const float look[8] = {0, -6, 0, 10, 14, 10, 0, 0};
  Pose pose;
  pose.turns.resize(kBoneCount);
  pose.root_offset = vec3(0, 0, lift[k]);
  pose.turns[kTorso].swing = lean[k];
  pose.turns[kHead].swing = look[k];
  pose.turns[kUpperArmL] = {10.0f, raise[k], 0};
  pose.turns[kUpperArmR] = {10.0f, -raise[k], 0};
  pose.turns[kForearmL].swing = elbow[k];
  pose.turns[kForearmR].swing = elbow[k];
  for (int side = 0; side < 2; ++side) {
    int thigh = side ? kThighR : kThighL, shin = side ? kShinR : kShinL, foot = side ? kFootR : kFootL;
    pose.turns[thigh] = {hip[k], side ? -3.0f : 3.0f, 0};
    pose.turns[shin].swing = -knee[k];
    // For example, at k = 1: 55 - 40 = 15.
    pose.turns[foot].swing = knee[k] - hip[k];
  }
  return pose;
}

// Poses the one mesh 24 times, eight frames for each of the three motions in stand, run, jump
// order, then finishes the model with all frames.
scene::Md2Model BuildWorker() {
  MeshBuilder mesh(kWorkerSkinSize, kWorkerSkinSize);
  BuildWorkerMesh(mesh);
  const std::vector<Bone> bones = WorkerBones();
  std::vector<scene::Md2Frame> frames;
  auto add = [&](const char* name, Pose (*pose)(int)) {
    for (int k = 0; k < 8; ++k) {
      char frame_name[16];
      // Names run stand01..stand08, run01..run08, jump01..jump08. The name is truncated if it
      // would exceed 15 characters.
      std::snprintf(frame_name, sizeof frame_name, "%s%02d", name, k + 1);
      frames.push_back(mesh.Pose(frame_name, PoseMatrices(bones, pose(k))));
    }
  };
  add("stand", StandPose);
  add("run", RunPose);
  add("jump", JumpPose);
  return mesh.Finish(std::move(frames));
}

}  // namespace

// The same model bytes go into both files. Only the painted skins differ.
void GenerateWorkerModels(const Output& out) {
  const std::string bytes = scene::WriteMd2(BuildWorker());
  out.WriteBytes("MDL/soldier.md2", bytes);
  out.WriteBytes("MDL/waste.md2", bytes);
  WriteJpeg(PaintWorkerSkin(WorkerLook::Plain), out.Path("MDL/skin.jpg"));
  WriteJpeg(PaintWorkerSkin(WorkerLook::SafetyVest), out.Path("MDL/waste.jpg"));
}

}  // namespace assetgen
