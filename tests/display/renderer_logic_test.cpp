// The display side's plain logic, no window needed: the 60 Hz frame clock, the
// choice of MD2 frames from an actor's clocks, shared MD2 corners, the grouping of
// surfaces into batched draws, mipmap halving, text layout in bitmap fonts, the screen
// area a frame must draw again, and the key numbers the game's handlers receive.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/event_dispatch.h"
#include "platform/event_keys.h"
#include "platform/frame_clock.h"
#include "scene/gl/draw_list.h"
#include "scene/gl/hud_text_layout.h"
#include "scene/gl/md2_pose.h"
#include "scene/gl/mipmap_levels.h"
#include "scene/gl/primitive_shapes.h"
#include "scene/gl/surface_batch.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>
#include <optional>

namespace qs {
namespace {

using platform::FrameClock;

TEST(FrameClock, TurnsElapsedTimeIntoWholeTicksAndCapsTheCatchUp) {
  // Each case lists display frame times, in seconds from the clock's start at 0.0, with the tick
  // count that Advance must return at each of those frames.
  struct Case {
    const char* what;
    std::vector<double> frame_times;  // seconds at each display frame
    std::vector<int> ticks;           // ticks expected at each
  };
  const double t = FrameClock::kTickSeconds;
  // The stall case reaches 1.0 s, when far more than five ticks are due, yet only five run; the
  // next frame, one tick later, gives exactly 1, so the skipped ticks are dropped, not owed. In
  // the backwards case, advancing to t again after 0.0 yields 1, so the clock counts on from 0.0
  // rather than from its earlier high point.
  const Case cases[] = {
      {"one tick per 60 Hz frame", {t, 2 * t, 3 * t}, {1, 1, 1}},
      {"a 120 Hz display ticks every other frame", {t / 2, t, 1.5 * t, 2 * t}, {0, 1, 0, 1}},
      {"a 30 Hz display ticks twice a frame", {2 * t, 4 * t}, {2, 2}},
      {"a stall runs at most five ticks and then starts afresh", {1.0, 1.0 + t}, {5, 1}},
      {"time going backwards runs nothing and counts on from there", {t, 0.0, t}, {1, 0, 1}},
  };
  for (const Case& c : cases) {
    FrameClock clock(0.0);
    long long total = 0;
    for (size_t i = 0; i < c.frame_times.size(); ++i) {
      const int ticks = clock.Advance(c.frame_times[i]);
      EXPECT_EQ(ticks, c.ticks[i]) << c.what << ", frame " << i;
      total += ticks;
    }
    // Ticks() must equal the sum of what Advance returned, so the ticks dropped after a stall are
    // not counted either.
    EXPECT_EQ(clock.Ticks(), total) << c.what;
  }
}

TEST(FrameClock, TellsHowLongUntilTheNextTick) {
  FrameClock clock(0.0);
  // After a quarter tick, three quarters of a tick remain. Asked at a time already past the next
  // tick, the answer is exactly 0, never negative.
  clock.Advance(FrameClock::kTickSeconds * 0.25);
  EXPECT_NEAR(clock.SecondsToNextTick(FrameClock::kTickSeconds * 0.25), FrameClock::kTickSeconds * 0.75, 1e-9);
  EXPECT_EQ(clock.SecondsToNextTick(FrameClock::kTickSeconds * 2), 0.0);
}

scene::Md2Model ModelWithAnimations() {
  scene::Md2Model model;
  // Frames are named by animation and number; the cases below expect "stand" to cover frames 0 to
  // 2 and "run" frames 3 to 6.
  for (const char* name : {"stand01", "stand02", "stand03", "run01", "run02", "run03", "run04"}) {
    scene::Md2Frame frame;
    frame.name = name;
    frame.positions = {{0, 0, 0}};
    frame.normals = {{0, 0, 1}};
    model.frames.push_back(frame);
  }
  model.animations = scene::Md2AnimationsFromFrames(model.frames);
  return model;
}

TEST(Md2Pose, PicksTheFramesAroundTheClockAndLoops) {
  const scene::Md2Model model = ModelWithAnimations();
  using scene::TActorAnimationMode;
  struct Case {
    const char* name;
    double clock;
    int interval_ms;
    TActorAnimationMode mode;
    int from, to;
    float t;
  };
  // The clock is in seconds and the interval in milliseconds per frame. For stand at 0.075 s and
  // 50 ms, 1.5 frames have passed: from 1 to 2 with t 0.5. At 0.125 s, 2.5 frames: frame 2 blends
  // back into 0. Run at 0.2 s has passed 4 frames, exactly its length, so it is back at frame 3.
  // Play-once at 0.35 s and 100 ms is 3.5 frames, past its last frame, so it holds frame 6.
  const Case cases[] = {
      {"stand", 0.0, 50, TActorAnimationMode::aamLoop, 0, 1, 0.0f},
      {"stand", 0.075, 50, TActorAnimationMode::aamLoop, 1, 2, 0.5f},
      {"stand", 0.125, 50, TActorAnimationMode::aamLoop, 2, 0, 0.5f},  // last frame blends into the first
      {"run", 0.2, 50, TActorAnimationMode::aamLoop, 3, 4, 0.0f},      // 4 frames later: back at the start
      {"run", 0.35, 100, TActorAnimationMode::aamPlayOnce, 6, 6, 0.0f},  // play-once holds the last frame
      {"run", 0.3, 50, TActorAnimationMode::aamNone, 0, 0, 0.0f},        // props do not animate
      {"jump", 0.3, 50, TActorAnimationMode::aamLoop, 0, 0, 0.0f},       // unknown name: frame 0
  };
  for (const Case& c : cases) {
    const scene::gl::FrameBlend blend = scene::gl::AnimationFrames(model, c.name, c.clock, c.interval_ms, c.mode);
    EXPECT_EQ(blend.from, c.from) << c.name << " at " << c.clock;
    EXPECT_EQ(blend.to, c.to) << c.name << " at " << c.clock;
    EXPECT_NEAR(blend.t, c.t, 1e-4) << c.name << " at " << c.clock;
  }
}

TEST(Md2Pose, ASmoothSwitchBlendsTheOldPoseOut) {
  scene::Md2Model model = ModelWithAnimations();
  // Frame i sits at x = 10 * i, so a vertex's x shows which frames were mixed and in what share.
  for (size_t i = 0; i < model.frames.size(); ++i) model.frames[i].positions = {{static_cast<float>(i) * 10, 0, 0}};
  // A single triangle whose corners all use vertex 0 yields three built vertices, each carrying
  // that vertex's blended position.
  model.triangles = {{{0, 0, 0}, {0, 0, 0}}};
  model.texcoords = {{0, 0}};
  scene::TActor actor;
  actor.Interval = 1000;
  actor.SwitchToAnimation("stand", false);
  actor.SwitchToAnimation("run", true);
  scene::gl::ActorPose pose = scene::gl::PoseOf(model, actor);
  EXPECT_FLOAT_EQ(pose.previous_weight, 1.0f);  // the switch has just begun: still the old pose
  std::vector<scene::gl::Vertex> vertices;
  scene::gl::BuildPoseVertices(model, pose, vertices);
  ASSERT_EQ(vertices.size(), 3u);
  EXPECT_NEAR(vertices[0].position.x, 0.0f, 1e-4f);  // stand01

  // Half the blend time mixes the old stand pose, near x 0, with run01 at x 30, giving about 15.
  // The tolerance allows for the stand clock having moved on a little.
  actor.DoProgress(scene::TActor::kBlendSeconds / 2, 0);
  pose = scene::gl::PoseOf(model, actor);
  scene::gl::BuildPoseVertices(model, pose, vertices);
  // Halfway between stand (frame 0 + a little) and run01 (frame 3, x = 30).
  EXPECT_NEAR(vertices[0].position.x, 15.0f, 1.0f);

  actor.DoProgress(scene::TActor::kBlendSeconds, 0);
  pose = scene::gl::PoseOf(model, actor);
  EXPECT_EQ(pose.previous_weight, 0.0f);
}

// ShareCorners merges corners that have both the same position index and the same texcoord index.
// Here the pairs (0,0), (1,1), (2,2), (1,1), (3,3), (2,4) give five distinct vertices and six
// indices.
TEST(Md2Pose, SharedCornersDrawTheSameTrianglesAsOneVertexPerCorner) {
  scene::Md2Model model = ModelWithAnimations();
  for (size_t i = 0; i < model.frames.size(); ++i) {
    model.frames[i].positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    model.frames[i].normals.assign(4, {0, 0, 1});
  }
  model.texcoords = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0.5f, 0.5f}};
  // Two triangles sharing the edge 1-2; corner 2 of the second has its own texcoord.
  model.triangles = {{{0, 1, 2}, {0, 1, 2}}, {{1, 3, 2}, {1, 3, 4}}};
  const scene::gl::Md2SharedCorners corners = scene::gl::ShareCorners(model);
  EXPECT_EQ(corners.vertex.size(), 5u);  // 1 is shared; 2 is not, its texcoords differ
  ASSERT_EQ(corners.indices.size(), 6u);

  scene::TActor actor;
  actor.Interval = 1000;
  actor.SwitchToAnimation("run", false);
  actor.DoProgress(0.5, 0);
  const scene::gl::ActorPose pose = scene::gl::PoseOf(model, actor);
  std::vector<scene::gl::Vertex> per_corner, shared;
  scene::gl::BuildPoseVertices(model, pose, per_corner);
  // Both builders run on the same pose; each per-corner vertex must match the shared vertex its
  // index points to, in position and in texture coordinate.
  scene::gl::BuildPoseVertices(model, corners, pose, shared);
  ASSERT_EQ(per_corner.size(), 6u);
  for (size_t i = 0; i < per_corner.size(); ++i) {
    const scene::gl::Vertex& a = per_corner[i];
    const scene::gl::Vertex& b = shared[corners.indices[i]];
    EXPECT_EQ(a.position, b.position) << "corner " << i;
    EXPECT_EQ(a.uv, b.uv) << "corner " << i;
  }
}

scene::gl::BatchItem Surface(GLuint texture, scene::TBlendingMode blending, float x) {
  // The plane is static so that the shape pointer stored in the item stays valid after the helper
  // returns; every surface uses the same vertices, only its key and its x offset differ.
  static const std::vector<scene::gl::Vertex> plane = scene::gl::UnitPlaneVertices();
  scene::gl::BatchItem item;
  item.key = {texture, blending};
  item.shape = &plane;
  item.model = glm::translate(glm::mat4(1.0f), glm::vec3(x, 0, 0));
  return item;
}

TEST(SurfaceBatch, OpaqueStretchesGatherByTextureWhileTranslucentOrderStays) {
  using scene::TBlendingMode;
  const TBlendingMode opaque = TBlendingMode::bmOpaque, glass = TBlendingMode::bmTransparency;
  const std::vector<scene::gl::BatchItem> items = {
      Surface(1, opaque, 0), Surface(2, opaque, 1), Surface(1, opaque, 2),  // walls, a box, a wall
      Surface(7, glass, 3),  Surface(7, glass, 4),                          // tiles
      Surface(8, glass, 5),  Surface(7, glass, 6),                          // another look between
      Surface(1, opaque, 7),                                                // opaque after glass
  };
  // The opaque items 0 and 2 share texture 1 and join even with item 1 between them. Translucent
  // items join only neighbours with the same key: 3 and 4 do, but 6 is cut off from them by 5.
  // Item 7 comes after the glass and forms its own group rather than joining 0 and 2.
  const std::vector<scene::gl::BatchGroup> groups = scene::gl::GroupForDrawing(items);
  const std::vector<std::vector<size_t>> expected = {{0, 2}, {1}, {3, 4}, {5}, {6}, {7}};
  ASSERT_EQ(groups.size(), expected.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].items, expected[g]) << "group " << g;
    EXPECT_TRUE(groups[g].key == items[expected[g][0]].key) << "group " << g;
  }
}

TEST(SurfaceBatch, VerticesArePlacedInTheWorldWithTheirMaterialAndTiling) {
  scene::gl::BatchItem item = Surface(1, scene::TBlendingMode::bmOpaque, 0);
  // A 4 x 2 plane laid face up at height 3, its texture repeated 2 x 1.
  item.model = glm::translate(glm::mat4(1.0f), glm::vec3(0, 3, 0)) *
               glm::rotate(glm::mat4(1.0f), glm::radians(-90.0f), glm::vec3(1, 0, 0)) *
               glm::scale(glm::mat4(1.0f), glm::vec3(4, 2, 1));
  item.uv_scale = {2, 1};
  item.diffuse = {0.5f, 0.5f, 0.5f, 0.25f};
  item.ambient = {0.1f, 0.2f, 0.3f};
  item.emission = {0.4f, 0, 0};
  std::vector<scene::gl::Vertex> out;
  scene::gl::AppendWorldVertices(item, out);
  // A unit plane scaled 4 x 2, turned to face up and raised to 3 must have corners at x = ±2, z =
  // ±1, y = 3. Each uv is the shape's uv multiplied by uv_scale, and the material colours are
  // copied unchanged onto every vertex.
  ASSERT_EQ(out.size(), item.shape->size());
  for (size_t i = 0; i < out.size(); ++i) {
    const scene::gl::Vertex& v = out[i];
    EXPECT_NEAR(v.position.y, 3.0f, 1e-5f);
    EXPECT_NEAR(std::abs(v.position.x), 2.0f, 1e-5f);
    EXPECT_NEAR(std::abs(v.position.z), 1.0f, 1e-5f);
    EXPECT_NEAR(v.normal.y, 1.0f, 1e-5f) << "the face must point up";
    EXPECT_EQ(v.uv, (*item.shape)[i].uv * glm::vec2(2, 1));
    EXPECT_EQ(v.color, item.diffuse);
    EXPECT_EQ(v.ambient, item.ambient);
    EXPECT_EQ(v.emission, item.emission);
  }
}

TEST(MipmapLevels, EachLevelHalvesAndAveragesDownToOnePixel) {
  RgbaImage image;
  image.width = 4;
  image.height = 2;
  // Left half black, right half white, alpha 200 throughout.
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      const uint8_t v = x < 2 ? 0 : 255;
      image.pixels.insert(image.pixels.end(), {v, v, v, 200});
    }
  }
  // The first level is already the 2 x 1 halving, so the full image itself is not in the list. The
  // last level averages 0 and 255 into 128, which shows that the half is rounded up, while alpha
  // stays 200.
  const std::vector<RgbaImage> levels = scene::gl::MipmapLevels(image);
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[0].width, 2);
  EXPECT_EQ(levels[0].height, 1);
  EXPECT_EQ(levels[0].pixels, (std::vector<uint8_t>{0, 0, 0, 200, 255, 255, 255, 200}));
  EXPECT_EQ(levels[1].width, 1);
  EXPECT_EQ(levels[1].height, 1);
  EXPECT_EQ(levels[1].pixels, (std::vector<uint8_t>{128, 128, 128, 200}));
}

TEST(HudTextLayout, PlacesCellsByAlignmentAndSkipsCharactersOutsideTheFont) {
  scene::TBitmapFont font;
  font.CharWidth = 30;
  font.CharHeight = 30;
  font.GlyphsIntervalX = 1;
  font.GlyphsIntervalY = 1;
  font.Ranges = {{' ', 'Z', 0}};
  // Cells of 30 pixels with 1-pixel gaps lie 31 pixels apart, so 309 x 185 holds ten columns and
  // six rows. At scale 0.4 a cell is 12 pixels wide; four characters span 48 pixels, so centring
  // shifts the first cell left by 24 and right alignment by 48.
  const int picture_w = 10 * 31 - 1, picture_h = 6 * 31 - 1;  // ten cells a row
  struct Case {
    scene::TAlignment alignment;
    float first_left;
  };
  const Case cases[] = {{scene::TAlignment::taLeftJustify, 100.0f},
                        {scene::TAlignment::taCenter, 100.0f - 2 * 12.0f},
                        {scene::TAlignment::taRightJustify, 100.0f - 4 * 12.0f}};
  for (const Case& c : cases) {
    scene::THUDText text;
    text.Text = "M0a:";  // 'a' lies outside " ".."Z": its cell stays empty
    text.Position = {100, 5, 0};
    text.Scale = {0.4f, 0.4f, 0.4f};
    text.Alignment = c.alignment;
    const auto quads = scene::gl::LayOutHudText(text, font, picture_w, picture_h);
    // Six vertices per drawn character and three drawn characters give 18. The skipped 'a' still
    // takes its 12 pixels, which puts ':' at 3 * 12 from the first left. The second vertex lies 12
    // pixels lower, so y grows downward.
    ASSERT_EQ(quads.size(), 3u * 6u);
    EXPECT_FLOAT_EQ(quads[0].position.x, c.first_left);
    EXPECT_FLOAT_EQ(quads[0].position.y, 5.0f);
    EXPECT_FLOAT_EQ(quads[1].position.y, 5.0f + 12.0f);
    // ':' is the fourth character but the third quad.
    EXPECT_FLOAT_EQ(quads[12].position.x, c.first_left + 3 * 12.0f);
  }
  // 'M' is code 77, cell 45: row 4, column 5 of the picture.
  scene::THUDText text;
  text.Text = "M";
  const auto quads = scene::gl::LayOutHudText(text, font, picture_w, picture_h);
  ASSERT_EQ(quads.size(), 6u);
  EXPECT_FLOAT_EQ(quads[0].uv.x, 5 * 31.0f / picture_w);
  EXPECT_FLOAT_EQ(quads[0].uv.y, 4 * 31.0f / picture_h);
}

TEST(DrawList, ScreenBoundCoversTheProjectedBoxAndTheWholeViewWhenBehindTheEye) {
  scene::gl::SceneShader::Values v;  // identity: model space is clip space
  // A PixelRect holds two corners. With the identity transform, -0.5..0.5 maps to pixels 25..75
  // across a width of 100 and 20..60 down a height of 80; one pixel is added on each side, giving
  // 24, 19, 76, 61.
  EXPECT_EQ(scene::gl::ScreenBound(v, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}, 100, 80),
            (scene::gl::PixelRect{24, 19, 76, 61}))
      << "the middle half, one pixel wider each side";
  EXPECT_EQ(scene::gl::ScreenBound(v, {-3.0f, -3.0f, 0.0f}, {3.0f, 0.5f, 0.0f}, 100, 80),
            (scene::gl::PixelRect{0, 0, 100, 61}))
      << "held to the viewport";
  EXPECT_TRUE(scene::gl::ScreenBound(v, {2.0f, 2.0f, 0.0f}, {3.0f, 3.0f, 0.0f}, 100, 80).Empty()) << "off screen";
  // With a perspective projection, a box that reaches from z -5 to 5 has corners behind the eye,
  // so the whole 100 x 80 view is returned.
  v.view_proj = glm::perspective(1.0f, 1.25f, 0.1f, 100.0f);
  EXPECT_EQ(scene::gl::ScreenBound(v, {-1.0f, -1.0f, -5.0f}, {1.0f, 1.0f, 5.0f}, 100, 80),
            (scene::gl::PixelRect{0, 0, 100, 80}))
      << "a box reaching behind the eye";
}

TEST(DrawList, OnlyTheDrawsThatDifferMarkTheAreaToDrawAgain) {
  using scene::gl::DrawCommand;
  using scene::gl::PixelRect;
  auto draw = [](int id, PixelRect rect) {
    DrawCommand d;
    d.mesh_version = 1;
    d.values.mode = id;
    d.rect = rect;
    return d;
  };
  const std::vector<DrawCommand> last = {draw(0, {0, 0, 100, 100}), draw(1, {10, 10, 20, 20}),
                                         draw(2, {50, 50, 60, 60})};
  struct Case {
    const char* what;
    std::function<void(std::vector<DrawCommand>&)> change;
    std::optional<PixelRect> area;
  };
  // Draws are compared pairwise. Any draw that differs in transform, vertex version, texture,
  // stencil, program or colour adds both its old and its new rectangle, and the results are joined
  // into one box. An unchanged list gives an empty rectangle, and a change in the number of draws
  // gives nullopt, which stands for the whole screen.
  const Case cases[] = {
      {"nothing changed", [](auto&) {}, PixelRect{}},
      {"a draw moved: where it was and where it is",
       [](auto& d) {
         d[1].values.model[3].x = 0.5f;
         d[1].rect = {30, 10, 40, 20};
       },
       PixelRect{10, 10, 40, 20}},
      {"new vertices in the same place", [](auto& d) { d[2].mesh_version = 2; }, PixelRect{50, 50, 60, 60}},
      {"another texture", [](auto& d) { d[2].state.texture = 7; }, PixelRect{50, 50, 60, 60}},
      {"stencil state", [](auto& d) { d[1].state.stencil = scene::gl::RasterState::Stencil::Mark; },
       PixelRect{10, 10, 20, 20}},
      {"another program", [](auto& d) { d[1].textured = true; }, PixelRect{10, 10, 20, 20}},
      {"two apart: the box around both",
       [](auto& d) {
         d[1].values.diffuse.a = 0.5f;
         d[2].values.diffuse.a = 0.5f;
       },
       PixelRect{10, 10, 60, 60}},
      {"a draw more: all of it", [](auto& d) { d.push_back(d[1]); }, std::nullopt},
      {"a draw less: all of it", [](auto& d) { d.pop_back(); }, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<DrawCommand> now = last;
    c.change(now);
    EXPECT_EQ(scene::gl::ChangedArea(last, now), c.area) << c.what;
  }
}

TEST(Keys, ArrowsEnterAndLettersBecomeTheGamesKeyNumbers) {
  // Arrows become 37 to 40, both Enter keys 13, letters their uppercase character codes, digits
  // their characters and F1 112; a key with no mapping, such as Caps Lock, gives 0.
  const std::pair<SDL_Keycode, int> table[] = {
      {SDLK_LEFT, 37}, {SDLK_UP, 38}, {SDLK_RIGHT, 39}, {SDLK_DOWN, 40}, {SDLK_RETURN, 13},
      {SDLK_KP_ENTER, 13}, {SDLK_a, 'A'}, {SDLK_z, 'Z'}, {SDLK_5, '5'}, {SDLK_F1, 112}, {SDLK_CAPSLOCK, 0},
  };
  for (const auto& [key, vk] : table) EXPECT_EQ(platform::VirtualKeyFromSdl(key), vk) << SDL_GetKeyName(key);
}

TEST(Keys, NumpadMovesLikeTheArrowsWithNumLockOffAndTypesDigitsWithItOn) {
  struct Case {
    SDL_Keycode key;
    int lock_off;
    int lock_on;
  };
  // With NumLock off, the keypad gives the arrow numbers and the other movement keys; with it on,
  // it gives digits 96 to 105 and 110 for the period. Keypad 5 has no movement meaning and gives
  // 0, and keypad Enter is 13 either way.
  const Case table[] = {
      {SDLK_KP_4, 37, 100}, {SDLK_KP_8, 38, 104}, {SDLK_KP_6, 39, 102}, {SDLK_KP_2, 40, 98},
      {SDLK_KP_7, 36, 103}, {SDLK_KP_1, 35, 97},  {SDLK_KP_9, 33, 105}, {SDLK_KP_3, 34, 99},
      {SDLK_KP_0, 45, 96},  {SDLK_KP_PERIOD, 46, 110}, {SDLK_KP_5, 0, 101}, {SDLK_KP_ENTER, 13, 13},
  };
  for (const Case& c : table) {
    EXPECT_EQ(platform::VirtualKeyFromSdl(c.key, false), c.lock_off) << SDL_GetKeyName(c.key) << " NumLock off";
    EXPECT_EQ(platform::VirtualKeyFromSdl(c.key, true), c.lock_on) << SDL_GetKeyName(c.key) << " NumLock on";
  }
}

TEST(Keys, ShiftStateCarriesButtonsAndModifiers) {
  // OnlyRightButton holds only when the right button is down with no other button and no modifier,
  // as the two false cases show.
  const platform::ShiftState right_only = platform::ShiftStateFrom(SDL_BUTTON_RMASK, KMOD_NONE);
  EXPECT_TRUE(right_only.OnlyRightButton());
  EXPECT_FALSE(platform::ShiftStateFrom(SDL_BUTTON_RMASK, KMOD_LSHIFT).OnlyRightButton());
  EXPECT_FALSE(platform::ShiftStateFrom(SDL_BUTTON_RMASK | SDL_BUTTON_LMASK, KMOD_NONE).OnlyRightButton());
  const platform::ShiftState s = platform::ShiftStateFrom(SDL_BUTTON_MMASK, KMOD_RCTRL | KMOD_LALT);
  EXPECT_TRUE(s.middle && s.ctrl && s.alt && !s.shift && !s.left && !s.right);
}

}  // namespace
}  // namespace qs
