// Scene graph services: properties, materials, camera orbit, picking, cadencer.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "game/board_builder.h"
#include "game/board_objects.h"
#include "scene/board_scene.h"
#include "scene/game_scene.h"
#include "scene/picking.h"
#include "tests/unit/board_fixtures.h"

namespace qs::scene {
namespace {

// Free removes the cube together with the plane under it, so the root keeps only the plane that
// was added to it directly; called on the root, which has no parent, Free leaves its children in
// place.
TEST(SceneGraph, FreeUnlinksAnObjectWithItsChildrenAndLeavesARootAlone) {
  TDummyCube root;
  TCube* cube = root.AddNewChild<TCube>();
  cube->AddNewChild<TPlane>();
  root.AddNewChild<TPlane>();
  ASSERT_EQ(root.Children().size(), 2u);
  cube->Free();
  ASSERT_EQ(root.Children().size(), 1u);
  EXPECT_EQ(root.Children()[0]->Kind(), ObjectKind::Plane);
  root.Free();  // no parent: nothing happens
  EXPECT_EQ(root.Children().size(), 1u);
}

// Each roll turns the model's +X toward the given world direction, so 90 degrees points it along
// -Z. At every roll the model's +Z lands on world +Y, so the worker stays upright while it turns.
TEST(SceneGraph, RollAngleTurnsTheWorkerToFaceItsMove) {
  GameScene scene("/data");
  TActor& worker = *scene.Actor2;
  struct Case { float roll; glm::vec3 facing; } cases[] = {
      {0.0f, {1, 0, 0}}, {90.0f, {0, 0, -1}}, {180.0f, {-1, 0, 0}}, {270.0f, {0, 0, 1}}};
  for (const Case& c : cases) {
    worker.RollAngle = c.roll;
    glm::vec3 model_forward = glm::vec3(worker.LocalMatrix() * glm::vec4(1, 0, 0, 0));
    glm::vec3 model_up = glm::vec3(worker.LocalMatrix() * glm::vec4(0, 0, 1, 0));
    EXPECT_NEAR(glm::distance(model_forward, c.facing), 0.0f, 1e-5f) << c.roll;
    EXPECT_NEAR(glm::distance(model_up, glm::vec3(0, 1, 0)), 0.0f, 1e-5f) << c.roll;
  }
}

// "LibMaterial0" is not in the library, so Resolved falls back to the material's own diffuse
// color. "LibMaterial1" is in the library, so Resolved gives that entry's texture, and the texture
// is enabled.
TEST(SceneGraph, LibraryNameMissingKeepsTheObjectsOwnMaterial) {
  TGLMaterialLibrary library("walls");
  library.AddTextureMaterial("LibMaterial1", "/data/MDL/wall1.jpg");
  TGLMaterial material;
  material.FrontProperties.Diffuse = Color(0.1f, 0.2f, 0.3f, 1.0f);
  material.MaterialLibrary = &library;
  material.LibMaterialName = "LibMaterial0";
  EXPECT_EQ(material.Resolved().FrontProperties.Diffuse, Color(0.1f, 0.2f, 0.3f, 1.0f));
  material.LibMaterialName = "LibMaterial1";
  EXPECT_EQ(material.Resolved().Texture.ImagePath, "/data/MDL/wall1.jpg");
  EXPECT_FALSE(material.Resolved().Texture.Disabled);
}

// Gives the angle between the camera's offset from its target and +Y, as acos of the offset's
// height over its length: 0 is straight above, pi straight below.
double PolarAngle(const TGLCamera& camera) {
  glm::vec3 offset = camera.Position - camera.TargetPosition();
  return std::acos(offset.y / glm::length(offset));
}

TEST(Camera, OrbitKeepsDistanceAndHoldsThePolarLimits) {
  GameScene scene("/data");
  TGLCamera& camera = *scene.GLCamera1;
  const float distance = glm::length(camera.Position);
  EXPECT_NEAR(distance, std::sqrt(180.0f), 1e-4f);

  // A drag of -500 would carry the camera past the top, so it stops at kMinPolarAngle. Its
  // distance from the target stays at sqrt(180).
  camera.MoveAroundTarget(-500, 0);  // far over the top
  EXPECT_NEAR(PolarAngle(camera), TGLCamera::kMinPolarAngle, 1e-4);
  EXPECT_NEAR(glm::length(camera.Position), distance, 1e-3f);
  // The lower limit mirrors the upper one about the horizon: pi minus kMinPolarAngle.
  camera.MoveAroundTarget(1000, 0);  // far under the ground
  EXPECT_NEAR(PolarAngle(camera), glm::pi<double>() - TGLCamera::kMinPolarAngle, 1e-4);
}

TEST(Camera, TurnCarriesPlusZTowardPlusX) {
  GameScene scene("/data");
  TGLCamera& camera = *scene.GLCamera1;
  camera.Position = {0, 5, 10};
  // A 90-degree turn swings the horizontal offset of 10 from +Z to +X. The height of 5 stays as it
  // was.
  camera.MoveAroundTarget(0, 90);
  EXPECT_NEAR(camera.Position.x, 10.0f, 1e-4f);
  EXPECT_NEAR(camera.Position.y, 5.0f, 1e-4f);
  EXPECT_NEAR(camera.Position.z, 0.0f, 1e-4f);
}

class PickingTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 433, kHeight = 442;
  // The worker's model is read from `app_dir` when it is picked; "/data" has none.
  explicit PickingTest(const std::string& app_dir = "/data") : scene_(app_dir) {
    state_.AppDir = app_dir;
    // Scales the scene by the viewer's width over 380, about 1.14 for a width of 433.
    scene_.GLCamera1->SceneScale = kWidth / 380.0f;
    state_.Matrix = testing::BoardFromRows({"##########", "#@ $ .   #", "#        #", "##########"});
    EXPECT_TRUE(qs::LoadIdentities(state_, scene_.Board()).ok());
  }
  // The viewer pixel where a world point appears.
  glm::ivec2 PixelOf(glm::vec3 world) const {
    const TGLCamera& cam = *scene_.GLCamera1;
    glm::vec3 p = glm::project(world, cam.ViewMatrix(), cam.ProjectionMatrix(kWidth, kHeight),
                               glm::vec4(0, 0, kWidth, kHeight));
    // glm::project counts window rows up from the bottom, while picking takes rows down from the
    // top. The row is flipped, so a projected y of 0 becomes row 441.
    return {static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y)};
  }
  TGLBaseSceneObject* PickAt(glm::vec3 world) {
    glm::ivec2 px = PixelOf(world);
    return GetPickedObject(scene_.Root(), *scene_.GLCamera1, kWidth, kHeight, px.x, px.y);
  }
  GameState state_;
  GameScene scene_;
};

TEST_F(PickingTest, PicksTheTileTheWallAndTheBoxUnderThePointer) {
  TGLBaseSceneObject* tile = PickAt({CellX(6), kTileY, CellZ(7)});
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(tile->Name, "d6");
  // A tile behind the front wall is hidden by it.
  EXPECT_EQ(PickAt({CellX(6), kTileY, CellZ(3)})->Kind(), ObjectKind::Cube);

  TGLBaseSceneObject* wall = PickAt({CellX(5), 1.0f, CellZ(4)});  // top face of a wall
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->Kind(), ObjectKind::Cube);
  // The pointer is on the top face of the wall cube that stands fifth from the end of the wall
  // list.
  EXPECT_EQ(wall, scene_.Board().WallCube(state_.WallCount - 5));

  TGLBaseSceneObject* box = PickAt({CellX(4), 1.1f, CellZ(2)});
  EXPECT_EQ(box, scene_.Board().BoxCube(1));
}

TEST_F(PickingTest, HiddenObjectsAndEmptySkyAreNotPicked) {
  scene_.Board().WallCube(1)->Visible = false;
  // The wall at this pixel is hidden, so picking goes past it to whatever lies behind.
  EXPECT_NE(PickAt({CellX(1), 1.0f, CellZ(1)}), scene_.Board().WallCube(1));
  scene_.GLCamera1->Position = {0.0f, 0.5f, 20.0f};  // low, looking across the ground
  // From a low camera the top row shows only sky. Column -1 is outside the viewer. Both picks give
  // nullptr.
  EXPECT_EQ(GetPickedObject(scene_.Root(), *scene_.GLCamera1, kWidth, kHeight, kWidth / 2, 0), nullptr);
  EXPECT_EQ(GetPickedObject(scene_.Root(), *scene_.GLCamera1, kWidth, kHeight, -1, 10), nullptr);
}

class WorkerPickingTest : public PickingTest {
 protected:
  WorkerPickingTest() : PickingTest(QS_DATA_DIR) {
    // The fixture's first board is freed before the new one is loaded, so that board's objects are
    // gone from the scene.
    qs::FreeMap(state_, scene_.Board());
    state_.Matrix = testing::BoardFromRows({"", "", "", "", "    @"});
    EXPECT_TRUE(qs::LoadIdentities(state_, scene_.Board()).ok());
  }
};

TEST_F(WorkerPickingTest, TheWorkerIsPickedAsTheNearestObjectNotTheTileBehindIt) {
  // The worker stands at row 5, column 5, on open floor.
  for (float height : {0.4f, 0.9f, 1.4f}) {
    EXPECT_EQ(PickAt({CellX(5), height, CellZ(5)}), scene_.Actor2) << height;
  }
  EXPECT_EQ(PickAt({CellX(5), kTileY, CellZ(7)})->Name, "d5") << "a tile in front of the worker is still a tile";
  scene_.Actor2->Visible = false;
  // With the worker hidden, the pick goes through to the floor plane under it.
  EXPECT_EQ(PickAt({CellX(5), 0.4f, CellZ(5)})->Kind(), ObjectKind::Plane);
}

TEST(Cadencer, RunsObjectsThenTimeEventsThenOnProgressAndNeverReenters) {
  GameScene scene("/data");
  std::string order;
  TSprite* glow = scene.GLParticles1->CreateParticle();
  glow->OnProgress = [&](TSprite&, double, double) { order += "S"; };
  scene.GLTimeEventsMGR1.Add({"once", 0.0, 0.0, TTimeEventType::etOneShot, [&] { order += "O"; }});
  scene.GLTimeEventsMGR1.Add({"span", 3.0, 6.0, TTimeEventType::etContinuous, [&] { order += "C"; }});
  int nested_ran = 0;
  scene.GLCadencer1.OnProgress = [&](double, double t) {
    order += "P";
    if (!scene.GLCadencer1.Progress(t + 1.0)) ++nested_ran;  // re-entry is skipped
  };
  scene.Progress(1.0);
  scene.Progress(3.0);
  scene.Progress(6.5);
  scene.GLTimeEventsMGR1.Enabled = false;
  scene.Progress(4.0);
  // Progress(1.0) gives S, then the one-shot at 0 (O), then P. At 3.0 the span has begun, giving
  // S, C, P. At 6.5 the span is over, giving S, P. At 4.0 the manager is disabled, so only S, P
  // run even though 4.0 is inside the span.
  EXPECT_EQ(order, "SOPSCPSPSP");
  // The nested Progress returns false once in each of the four OnProgress calls.
  EXPECT_EQ(nested_ran, 4);
}

TEST(Cadencer, SmoothSwitchBlendsAndRepeatsAreIgnored) {
  TActor actor;
  actor.SwitchToAnimation("stand", true);
  // With no animation before it, the first switch starts at full weight.
  EXPECT_DOUBLE_EQ(actor.BlendWeight(), 1.0);  // nothing to blend from
  actor.DoProgress(0.5, 0.5);
  actor.SwitchToAnimation("run", true);
  EXPECT_EQ(actor.PreviousAnimation(), "stand");
  EXPECT_DOUBLE_EQ(actor.BlendWeight(), 0.0);
  actor.DoProgress(TActor::kBlendSeconds, 1.0);
  EXPECT_DOUBLE_EQ(actor.BlendWeight(), 1.0);
  actor.SwitchToAnimation("run", true);
  // Switching again to the running animation does not restart it. Its clock stays at the
  // kBlendSeconds it has run.
  EXPECT_DOUBLE_EQ(actor.AnimationClock(), TActor::kBlendSeconds);
}

}  // namespace
}  // namespace qs::scene
