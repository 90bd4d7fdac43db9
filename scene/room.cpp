// Start-up scenery, skins, scene options and the logo.
#include "scene/room.h"

#include "base/app_paths.h"
#include "scene/frame_loop.h"

namespace qs::scene {

float WalkStepForSpeed(int speed_index, float current) {
  switch (speed_index) {
    case 0: return 0.05f;
    case 1: return 0.1f;
    case 2: return 0.2f;
    case 3: return 0.3f;
    // -1 or any other index outside 0..3 keeps the current step, so having no Speed item selected
    // changes nothing.
    default: return current;
  }
}

void LoadStartupScenery(GameState& state, GameScene& scene) {
  const std::string& app = state.AppDir;
  scene.Bench1->LoadFromFile(DataPath(app, "\\MDL\\bench.md2"));
  scene.Bench1->Material.Texture.Disabled = false;
  // The texture is enabled first. LoadFromFile only records the path for the renderer to read.
  scene.Bench1->Material.Texture.LoadFromFile(DataPath(app, "\\MDL\\wood.jpg"));
  scene.Bench1->Scale = {0.035f, 0.035f, 0.035f};
  for (TActor* lantern : {scene.Lantern, scene.Lantern2}) {
    lantern->LoadFromFile(DataPath(app, "\\MDL\\lantern.md2"));
    lantern->Material.Texture.Disabled = false;
    lantern->Material.Texture.LoadFromFile(DataPath(app, "\\MDL\\lampglow.jpg"));
    lantern->Scale = {0.012f, 0.012f, 0.012f};
  }

  // The handler holds `scene` by reference, so the scene must outlive Sprite1's progress calls.
  scene.Sprite1().OnProgress = [&scene](TSprite& sprite, double, double new_time) {
    Sprite1Progress(scene.View, sprite, new_time);
  };
  scene.GLParticles1->CreateParticle()->Position = {-8.0f, 3.5f, -8.1f};
  scene.GLParticles1->CreateParticle()->Position = {-8.0f, 3.5f, 7.9f};

  scene.BitmapFont1.GlyphsPath = DataPath(app, "\\MDL\\font.bmp");
  scene.BitmapFont.GlyphsPath = DataPath(app, "\\mdl\\logo.jpg");

  // Clearing first means a second call does not register the logo events twice.
  scene.GLTimeEventsMGR1.Events.clear();
  scene.GLTimeEventsMGR1.Add({"Event0", 3.0, 6.0, TTimeEventType::etContinuous,
                              [&scene] { LogoFadeEvent(scene); }});
  scene.GLTimeEventsMGR1.Add({"Event1", 0.0, 0.0, TTimeEventType::etOneShot,
                              [&scene] { LogoStartEvent(scene); }});
}

void LoadSkin(GameScene& scene, int n) {
  const std::string name = "LibMaterial" + std::to_string(n);
  for (TPlane* frame : {scene.Plane2, scene.Plane3, scene.Plane4, scene.Plane5}) {
    // Resolved() then looks up "LibMaterial" + n in each plane's library. When there is no such
    // entry, the plane keeps drawing with its own look.
    frame->Material.LibMaterialName = name;
  }
  scene.Board().SetWallSkin(n);
}

void ApplySceneOptions(GameScene& scene, const SceneOptions& options) {
  scene.View.WalkStep = WalkStepForSpeed(options.speed_index, scene.View.WalkStep);
  if (options.performance_index == 0) {
    // Other performance indices leave the floor tiling as it is.
    scene.Plane1->XTiles = scene.Plane1->YTiles = 32;
  } else if (options.performance_index == 1) {
    scene.Plane1->XTiles = scene.Plane1->YTiles = 1;
  }
  scene.HUDText->Visible = options.show_move_counter;
  // Skin items count from 0, but names from 1. Example: skin_index 2 loads "LibMaterial3", and no
  // selection (-1) loads "LibMaterial0".
  scene.View.SkinIndex = options.skin_index + 1;
  LoadSkin(scene, scene.View.SkinIndex);
}

void DismissLogo(GameState& state, GameScene& scene) {
  // IntroShown makes this run once. Later calls do nothing.
  if (!state.IntroShown) return;
  scene.GLTimeEventsMGR1.Enabled = false;
  scene.HUDText1->ModulateColor = Color(1, 1, 1, 0);
  scene.HUDText1->Visible = false;
  state.IntroShown = false;
}

void MuteLogo(GameScene& scene) {
  scene.GLTimeEventsMGR1.Enabled = false;
  // Unlike DismissLogo, this leaves IntroShown and Visible unchanged, so a later DismissLogo still
  // runs in full.
  scene.HUDText1->ModulateColor = Color(1, 1, 1, 0);
}

}  // namespace qs::scene
