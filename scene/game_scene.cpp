// The scene's objects, positions and settings.
#include "scene/game_scene.h"

#include "base/app_paths.h"

namespace qs::scene {

namespace {

// Points the object's direction along +Y with its up along −Z, the same pair the sky dome gets in
// BuildTree; the mirror and every scenery plane go through it.
void LayFaceUp(TGLBaseSceneObject& o) {
  o.Direction = {0.0f, 1.0f, 0.0f};
  o.Up = {0.0f, 0.0f, -1.0f};
}

// Creates the plane as a child of `group` and returns that child, so the caller can go on to set
// tiling and material. Tag 100 marks it as scenery.
TPlane* AddScenePlane(TDummyCube& group, const char* name, glm::vec3 position, float width, float height) {
  TPlane* plane = group.AddNewChild<TPlane>();
  plane->Name = name;
  LayFaceUp(*plane);
  plane->Position = position;
  plane->Width = width;
  plane->Height = height;
  plane->Tag = 100;  // scenery, ignored by the editor's clicks
  return plane;
}

}  // namespace

// The libraries are filled before the tree, and the BoardScene is made last with the whole scene,
// so the tree and libraries already exist when the board is built.
GameScene::GameScene(const std::string& app_dir) : root_(std::make_unique<TDummyCube>()) {
  root_->Name = "GLScene1";
  BuildLibraries(app_dir);
  BuildTree(app_dir);
  board_ = std::make_unique<BoardScene>(*this, app_dir);
  // Order within a frame: objects' progress, then time events, then OnProgress.
  GLCadencer1.Subscribe([this](double dt, double t) { root_->ProgressTree(dt, t); });
  GLCadencer1.Subscribe([this](double, double t) { GLTimeEventsMGR1.DoProgress(t); });
}

GameScene::~GameScene() = default;

// GLMaterialLibrary1 gets the box and box-on-place textures. matlibTiles and matlibWalls get
// entries with the same names, "LibMaterial1" to "LibMaterial4", so one skin number picks a
// matching frame and wall material. The texture arrays are zero-based, so skin 1 reads element 0.
void GameScene::BuildLibraries(const std::string& app_dir) {
  GLMaterialLibrary1.AddTextureMaterial("LibMaterial1", DataPath(app_dir, texture_files::kBox));
  GLMaterialLibrary1.AddTextureMaterial("LibMaterial2", DataPath(app_dir, texture_files::kBoxOnPlace));
  for (int skin = 1; skin <= 4; ++skin) {
    const std::string name = "LibMaterial" + std::to_string(skin);
    matlibTiles.AddTextureMaterial(name, DataPath(app_dir, texture_files::kFrameSkin[skin - 1]));
    TMaterialLook& wall = matlibWalls.AddTextureMaterial(name, DataPath(app_dir, texture_files::kWallSkin[skin - 1]));
    // Only skin 4's wall gets a separate top picture; the other skins keep one picture for all
    // sides.
    if (skin == 4) wall.CubeTopImagePath = DataPath(app_dir, texture_files::kMosaicWallTop);
  }

  // The move counter's font uses 30×30 cells with 1-pixel gaps and covers the characters from
  // space to 'Z'. Lower-case letters fall outside that range, and LayOutHudText leaves their cells
  // empty; "MOVES: n" stays inside it.
  BitmapFont1.CharWidth = 30;
  BitmapFont1.CharHeight = 30;
  BitmapFont1.GlyphsIntervalX = 1;
  BitmapFont1.GlyphsIntervalY = 1;
  BitmapFont1.Ranges = {{' ', 'Z', 0}};

  // The logo font uses 312×302 cells for the letters 'A' to 'H' and sets no glyph gaps; HUDText1
  // starts on "A".
  BitmapFont.CharWidth = 312;
  BitmapFont.CharHeight = 302;
  BitmapFont.Ranges = {{'A', 'H', 0}};
}

// Children are added in the header's drawing order, so reordering these calls changes what is
// drawn first.
void GameScene::BuildTree(const std::string& app_dir) {
  SkyDome1 = root_->AddNewChild<TSkyDome>();
  SkyDome1->Name = "SkyDome1";
  SkyDome1->Direction = {0, 1, 0};
  SkyDome1->Up = {0, 0, -1};
  // The bands meet at 15: the first ends in the blue that the second starts with, so the gradient
  // has no seam.
  SkyDome1->Bands = {
      {-15.0f, 15.0f, Color(1, 1, 1, 1), Color(0, 0, 1, 1), 12, 1},
      {15.0f, 90.0f, Color(0, 0, 1, 1), Color(0.137255f, 0.137255f, 0.556863f, 1), 12, 4},
  };

  GLLightSource1 = root_->AddNewChild<TGLLightSource>();
  GLLightSource1->Name = "GLLightSource1";
  GLLightSource1->Position = {0, 10, 10};

  // The mirror reflects this group and the camera aims at it, so only objects placed here (the
  // worker, Actor2) appear in the reflection.
  ReflectingObjects = root_->AddNewChild<TDummyCube>();
  ReflectingObjects->Name = "ReflectingObjects";
  Actor2 = ReflectingObjects->AddNewChild<TActor>();
  Actor2->Name = "Actor2";
  Actor2->Position = {0.0f, 0.1f, 0.0f};
  Actor2->Direction = {0.0f, 1.0f, -4.371139e-8f};
  Actor2->Up = {0.0f, -4.371139e-8f, -1.0f};
  Actor2->FaceCulling = TFaceCulling::fcNoCull;
  Actor2->AnimationMode = TActorAnimationMode::aamLoop;
  Actor2->Interval = 50;

  // The mirror is 10×10 at height 0, just under the worker at y 0.1, and is drawn with
  // transparency blending.
  GLMirror = root_->AddNewChild<TGLMirror>();
  GLMirror->Name = "GLMirror";
  GLMirror->Width = 10;
  GLMirror->Height = 10;
  GLMirror->Position = {0.5f, 0.0f, 0.5f};
  LayFaceUp(*GLMirror);
  GLMirror->MirrorObject = ReflectingObjects;
  GLMirror->MirrorPlaneClip = true;
  GLMirror->Material.BlendingMode = TBlendingMode::bmTransparency;

  NonReflecting = root_->AddNewChild<TDummyCube>();
  NonReflecting->Name = "NonReflecting";

  // The props do not animate (aamNone), so AnimationFrames shows them at frame 0 whatever their
  // interval.
  auto add_prop = [&](const char* name, glm::vec3 position) {
    TActor* actor = NonReflecting->AddNewChild<TActor>();
    actor->Name = name;
    actor->Position = position;
    actor->Interval = 100;
    actor->AnimationMode = TActorAnimationMode::aamNone;
    return actor;
  };
  Lantern2 = add_prop("Lantern2", {-8.0f, 1.5f, 8.0f});
  Lantern2->Up = {8.742278e-8f, -1.0f, 0.0f};
  Lantern = add_prop("Lantern", {-8.0f, 1.5f, -8.0f});
  Lantern->Up = {8.742278e-8f, -1.0f, 0.0f};
  Bench1 = add_prop("Bench1", {-7.0f, 0.5f, 0.5f});
  Bench1->Direction = {-1.0f, 0.0f, 4.371137e-8f};
  Bench1->Up = {0.0f, -1.0f, 2.622683e-7f};

  // The four frame planes sit at y −0.1, below the mirror. The tiles repeat 4 times along the
  // 12-unit planes and 5 times along the 20-unit ones.
  Plane5 = AddScenePlane(*NonReflecting, "Plane5", {0.5f, -0.1f, 8.5f}, 12, 4);
  Plane5->XTiles = 4;
  Plane4 = AddScenePlane(*NonReflecting, "Plane4", {0.5f, -0.1f, -7.5f}, 12, 4);
  Plane4->XTiles = 4;
  Plane3 = AddScenePlane(*NonReflecting, "Plane3", {8.5f, -0.1f, 0.5f}, 4, 20);
  Plane3->YTiles = 5;
  Plane2 = AddScenePlane(*NonReflecting, "Plane2", {-7.5f, -0.1f, 0.5f}, 4, 20);
  Plane2->YTiles = 5;
  // Only the frame planes take materials from matlibTiles; the ground loads its own texture below.
  for (TPlane* frame : {Plane2, Plane3, Plane4, Plane5}) frame->Material.MaterialLibrary = &matlibTiles;
  // The ground is 64×64 at y −0.2, the lowest surface, with 32 repeats each way, so one texture
  // repeat covers 2 units. White ambient and diffuse leave the texture's colours untinted.
  Plane1 = AddScenePlane(*NonReflecting, "Plane1", {0.0f, -0.2f, 0.0f}, 64, 64);
  Plane1->XTiles = 32;
  Plane1->YTiles = 32;
  Plane1->Material.FrontProperties.Ambient = Color(1, 1, 1, 1);
  Plane1->Material.FrontProperties.Diffuse = Color(1, 1, 1, 1);
  Plane1->Material.Texture.Disabled = false;
  Plane1->Material.Texture.LoadFromFile(DataPath(app_dir, texture_files::kGround));

  // The particle system's template sprite is what Sprite1() returns and what Sprite1Progress
  // drives. Additive blending makes the glows only brighten what lies behind them.
  GLParticles1 = root_->AddNewChild<TGLParticles>();
  GLParticles1->Name = "GLParticles1";
  TSprite& sprite = GLParticles1->Template();
  sprite.Name = "Sprite1";
  sprite.Width = 4;
  sprite.Height = 4;
  sprite.DepthWrite = true;
  sprite.Material.BlendingMode = TBlendingMode::bmAdditive;
  sprite.Material.Texture.Disabled = false;
  sprite.Material.Texture.LoadFromFile(DataPath(app_dir, texture_files::kGlow));

  // In viewer pixels with y down, at scale 0.4 the 30-pixel cells become 12 pixels. "MOVES: 0" (8
  // characters) therefore spans x 10 to 106, from y 5 down to y 17.
  HUDText = root_->AddNewChild<THUDText>();
  HUDText->Name = "HUDText";
  HUDText->Position = {10, 5, 0};
  HUDText->Scale = {0.4f, 0.4f, 0.4f};
  HUDText->Alignment = TAlignment::taLeftJustify;
  HUDText->Layout = TTextLayout::tlTop;
  HUDText->BitmapFont = &BitmapFont1;
  HUDText->Text = "MOVES: 0";

  // The logo is centred on x 220 with its top at y 70, drawn at 70% alpha; LogoStartEvent and
  // LogoFadeEvent change it later.
  HUDText1 = root_->AddNewChild<THUDText>();
  HUDText1->Name = "HUDText1";
  HUDText1->Position = {220, 70, 0};
  HUDText1->Alignment = TAlignment::taCenter;
  HUDText1->Layout = TTextLayout::tlTop;
  HUDText1->BitmapFont = &BitmapFont;
  HUDText1->Text = "A";
  HUDText1->ModulateColor = Color(1, 1, 1, 0.7f);

  // The camera targets the same group the mirror reflects, the one holding the worker.
  GLCamera1 = root_->AddNewChild<TGLCamera>();
  GLCamera1->Name = "GLCamera1";
  GLCamera1->Position = {8, 10, 4};
  GLCamera1->Direction = {0, 0, 1};
  GLCamera1->Up = {0, 1, 0};
  GLCamera1->TargetObject = ReflectingObjects;
  GLCamera1->DepthOfView = 100;
  GLCamera1->FocalLength = 50;
}

}  // namespace qs::scene
