// The game's scene: the room around the board (sky, light, mirror, ground,
// frame planes, bench, lanterns and their halos), the worker actor, the two on-screen
// texts, the camera, the material libraries, fonts, cadencer and time events.
// One instance lives as long as the main window.
#pragma once

#include <memory>
#include <string>

#include "scene/actor.h"
#include "scene/board_scene.h"
#include "scene/cadencer.h"
#include "scene/camera.h"
#include "scene/hud_text.h"
#include "scene/material.h"
#include "scene/scene_object.h"
#include "scene/scenery.h"
#include "scene/sprite.h"
#include "scene/view_state.h"

namespace qs::scene {

// Texture files of the scene's materials, relative to the data folder.
namespace texture_files {
inline constexpr const char* kBox = "\\MDL\\box.jpg";
inline constexpr const char* kBoxOnPlace = "\\MDL\\boxplace.jpg";
inline constexpr const char* kWallSkin[4] = {"\\MDL\\wall1.jpg", "\\MDL\\wall2.jpg", "\\MDL\\wall3.jpg", "\\MDL\\wall4.jpg"};
// The Mosaic walls' tops (skin 4); the other skins' tops are like their sides.
inline constexpr const char* kMosaicWallTop = "\\MDL\\wall4top.jpg";
// The mark laid over every place's floor tile.
inline constexpr const char* kPlaceMark = "\\MDL\\place.png";
inline constexpr const char* kFrameSkin[4] = {"\\MDL\\tile1.jpg", "\\MDL\\tile2.jpg", "\\MDL\\tile3.jpg", "\\MDL\\tile4.jpg"};
inline constexpr const char* kGround = "\\MDL\\ground.jpg";
inline constexpr const char* kGlow = "\\MDL\\glow.jpg";
}  // namespace texture_files

class GameScene {
 public:
  // Builds the tree; `app_dir` locates the textures.
  explicit GameScene(const std::string& app_dir);
  ~GameScene();
  GameScene(const GameScene&) = delete;
  GameScene& operator=(const GameScene&) = delete;

  // The board in hand: its tiles, cubes and the worker.
  BoardScene& Board() { return *board_; }
  const BoardScene& Board() const { return *board_; }

  TDummyCube& Root() { return *root_; }
  const TDummyCube& Root() const { return *root_; }

  // Runs one frame of the scene: objects' own progress (glow sprites, actor clocks),
  // then the time events, then the cadencer's OnProgress.
  bool Progress(double new_time) { return GLCadencer1.Progress(new_time); }

  // Tree, in drawing order.
  TSkyDome* SkyDome1 = nullptr;
  TGLLightSource* GLLightSource1 = nullptr;
  TDummyCube* ReflectingObjects = nullptr;
  TActor* Actor2 = nullptr;
  TGLMirror* GLMirror = nullptr;
  TDummyCube* NonReflecting = nullptr;
  TActor* Lantern2 = nullptr;
  TActor* Lantern = nullptr;
  TActor* Bench1 = nullptr;
  TPlane* Plane5 = nullptr;
  TPlane* Plane4 = nullptr;
  TPlane* Plane3 = nullptr;
  TPlane* Plane2 = nullptr;
  TPlane* Plane1 = nullptr;
  TGLParticles* GLParticles1 = nullptr;
  THUDText* HUDText = nullptr;   // move counter
  THUDText* HUDText1 = nullptr;  // start-up logo
  TGLCamera* GLCamera1 = nullptr;

  // Components beside the tree.
  TGLCadencer GLCadencer1;
  TGLMaterialLibrary GLMaterialLibrary1{"GLMaterialLibrary1"};
  TGLMaterialLibrary matlibTiles{"matlibTiles"};
  TGLMaterialLibrary matlibWalls{"matlibWalls"};
  TBitmapFont BitmapFont1;  // move counter font
  TBitmapFont BitmapFont;   // logo font
  TGLTimeEventsMGR GLTimeEventsMGR1;

  TSprite& Sprite1() { return GLParticles1->Template(); }

  ViewState View;

 private:
  std::unique_ptr<TDummyCube> root_;
  std::unique_ptr<BoardScene> board_;
  void BuildTree(const std::string& app_dir);
  void BuildLibraries(const std::string& app_dir);
};

}  // namespace qs::scene
