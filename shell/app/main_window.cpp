// The main window's real window.
#include "shell/app/main_window.h"
#include "shell/app/ready_line.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <exception>

#include "base/app_paths.h"
#include "glkit/offscreen_target.h"
#include "platform/application.h"
#include "platform/error_box.h"
#include "platform/event_keys.h"
#include "platform/image_loader.h"
#include "scene/gl/scene_renderer.h"
#include "shell/app/goto_window.h"
#include "shell/app/message_window.h"
#include "shell/app/mouse_translation.h"
#include "shell/app/options_window.h"
#include "shell/settings_file.h"

namespace qs::shell::app {

namespace {

bool InMainStrip(int x, int y) { return x > 10 && x < 285 && y > 10 && y < 30; }

}  // namespace

// Draws the 3D view into its own framebuffer at the view's size, then copies the
// picture into its rectangle of the window.
static void DrawViewInto(glkit::OffscreenTarget& target, const MainWindow::ViewDrawer& draw, int left,
                         int bottom) {
  target.Bind();
  glViewport(0, 0, target.Width(), target.Height());
  if (draw) {
    draw(target.Width(), target.Height());
  } else {
    glClearColor(0.1f, 0.1f, 0.12f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  }
  target.BlitToWindow(left, bottom);
}

MainWindow::MainWindow(WindowKit& kit, TForm1& form)
    : platform::ShapedWindow(kit.app.Windows(), form.Caption, TForm1::kClientWidth, TForm1::kClientHeight,
                             form.Left, form.Top, true),
      kit_(kit),
      form_(form),
      mouse_(form.Buttons()),
      tooltip_(kit.fonts.Get("MS Sans Serif", 11)),
      clock_(platform::Application::Seconds()) {
  MakeCurrent();
  chrome_quad_ = std::make_unique<platform::CanvasQuad>();
  view_target_ = std::make_unique<glkit::OffscreenTarget>(TForm1::kViewerWidth, TForm1::kViewerHeight);
  SetDragStrip(&InMainStrip);
  kit_.services.SetMainWindow(this);
  form_.OnCaption = [this](const std::string& caption) { SDL_SetWindowTitle(Handle(), caption.c_str()); };
}

MainWindow::~MainWindow() {
  form_.OnCaption = nullptr;
  kit_.services.SetMainWindow(nullptr);
  MakeCurrent();  // the GL objects go with the context that made them
  view_target_.reset();
  chrome_quad_.reset();
}

void MainWindow::Dress() {
  platform::ImageLoadResult loaded = platform::LoadImageFile(DataPath(form_.State().AppDir, "\\mdl\\panel1.jpg"));
  if (loaded.image) {
    panel_buffer_.emplace(TForm1::kClientWidth, TForm1::kClientHeight);
    panel_buffer_->Fill(platform::Rgb{64, 64, 64});
    panel_buffer_->Copy(platform::Canvas(*loaded.image), 0, 0);
    platform::WindowShape shape(TForm1::kClientWidth, TForm1::kClientHeight);
    shape.AddPolygon(platform::MainWindowOutline());
    for (const controls::TWispButton* b : form_.Buttons()) shape.AddRect(platform::Rect{b->Left, b->Top, b->Width, b->Height});
    for (const controls::TLabel* l : form_.Labels()) shape.AddRect(platform::Rect{l->Left, l->Top, l->Width, l->Height});
    shape.AddRect(platform::Rect{TForm1::kViewerLeft, TForm1::kViewerTop, TForm1::kViewerWidth, TForm1::kViewerHeight});
    SetShape(shape);
  }
  MoveTo(form_.Left, form_.Top);
  chrome_signature_.clear();
}

void MainWindow::Open() {
  Show();
  Raise();
  SDL_SetWindowInputFocus(Handle());
  Render();
  form_.FormActivate();
  clock_ = platform::FrameClock(platform::Application::Seconds());
}

void MainWindow::SyncPlace() {
  if (!Visible()) return;
  Position(form_.Left, form_.Top);
}

bool MainWindow::InViewer(int x, int y) const {
  return x >= TForm1::kViewerLeft && x < TForm1::kViewerLeft + TForm1::kViewerWidth && y >= TForm1::kViewerTop &&
         y < TForm1::kViewerTop + TForm1::kViewerHeight;
}

void MainWindow::Frame() {
  SyncPlace();
  if (kit_.services.ModalCount() != modal_count_) {  // the frame loop stood still meanwhile
    modal_count_ = kit_.services.ModalCount();
    clock_ = platform::FrameClock(platform::Application::Seconds());
  }
  const int ticks = clock_.Advance(platform::Application::Seconds());
  for (int i = 0; i < ticks && !kit_.app.QuitRequested(); ++i) {
    const bool walking = form_.State().Walking;
    form_.Tick();
    CountWalkTicks(walking);
  }
  if (kit_.app.QuitRequested()) return;
  if (SDL_GetMouseFocus() != Handle()) {  // the pointer has left the window
    mouse_.Move(-1, -1);
    tooltip_.Hover("", 0, 0, platform::Application::TickCount());
  }
  tooltip_.Update(platform::Application::TickCount());
  Render();
  const double wait = clock_.SecondsToNextTick(platform::Application::Seconds());
  if (wait > 0.001) SDL_Delay(static_cast<uint32_t>(wait * 1000.0));
}

void MainWindow::CountWalkTicks(bool walked) {
  if (walked) ++walk_ticks_;
  if (!form_.State().Walking && walk_ticks_ > 0) {
    // This tick snapped the worker onto its cell.
    std::printf("walk %d ticks\n", walk_ticks_);
    std::fflush(stdout);
    walk_ticks_ = 0;
  }
}

std::string MainWindow::ChromeSignature() {
  std::string s;
  for (controls::TWispButton* b : form_.Buttons()) {
    b->Paint();
    const controls::TColor c = b->Font()->Color;
    s += std::to_string(b->Visible) + std::to_string(static_cast<int>(b->Shown())) + std::to_string(c.r) + "," +
         std::to_string(c.g) + "," + std::to_string(c.b) + b->Text + "|";
  }
  for (const controls::TLabel* l : form_.Labels()) s += std::to_string(l->Visible) + l->Caption + "|";
  return s;
}

void MainWindow::ComposeChrome() {
  std::string signature = ChromeSignature();
  if (signature == chrome_signature_) return;
  chrome_signature_ = std::move(signature);
  platform::Canvas canvas(TForm1::kClientWidth, TForm1::kClientHeight);
  canvas.Fill(platform::Rgb{64, 64, 64});
  if (panel_buffer_) canvas.Copy(*panel_buffer_, 0, 0);
  for (controls::TWispButton* b : form_.Buttons()) kit_.painter.Paint(*b, canvas);
  for (const controls::TLabel* l : form_.Labels()) PaintLabel(canvas, *l, kit_.fonts);
  chrome_quad_->Upload(canvas);
}

void MainWindow::Render() {
  MakeCurrent();
  ComposeChrome();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  chrome_quad_->Draw(TForm1::kClientWidth, TForm1::kClientHeight);
  const int bottom = TForm1::kClientHeight - TForm1::kViewerTop - TForm1::kViewerHeight;
  DrawViewInto(*view_target_, draw_view_, TForm1::kViewerLeft, bottom);
  glViewport(0, 0, TForm1::kClientWidth, TForm1::kClientHeight);
  SwapBuffers();
}

void MainWindow::OnKeyDown(const platform::KeyPress& key) {
  // Every key reaches the form, also one it has no number for (0): any key hides the logo.
  form_.FormKeyDown(platform::VirtualKeyFromSdl(key.key, key.num_lock));
}

void MainWindow::OnMouseDown(platform::MouseButton button, const platform::ShiftState& shift, int x, int y) {
  SyncPlace();
  tooltip_.Suppress();
  if (mouse_.Down(button, x, y)) return;
  const controls::TLabel& level = form_.labLevel;
  if (level.Visible && level.Contains(x, y)) {
    label_pressed_ = button == platform::MouseButton::Left;
    form_.labLevelMouseDown(ToFormButton(button));
    return;
  }
  if (InViewer(x, y)) {
    viewer_pressed_ = true;
    form_.GLSceneViewer1MouseDown(ToFormButton(button), ToSceneShift(shift), x - TForm1::kViewerLeft,
                                  y - TForm1::kViewerTop);
    return;
  }
  // A left press in the strip never gets here: the window manager moves the window.
  if (form_.FormMouseDown(ToFormButton(button), x, y) == SurfacePressAction::StartDrag) StartDrag(x, y);
}

void MainWindow::OnMouseMove(const platform::ShiftState& shift, int x, int y) {
  DragMove(x, y);
  mouse_.Move(x, y);
  std::vector<const controls::TControl*> hinted;
  for (const controls::TWispButton* b : form_.Buttons()) hinted.push_back(b);
  hinted.push_back(&form_.labLevel);
  int wx = 0, wy = 0;
  Position(wx, wy);
  tooltip_.Hover(HintAt(hinted, x, y), wx + x, wy + y, platform::Application::TickCount());
  if (viewer_pressed_ || InViewer(x, y)) {
    form_.GLSceneViewer1MouseMove(ToSceneShift(shift), x - TForm1::kViewerLeft, y - TForm1::kViewerTop);
  }
}

void MainWindow::SetMusicOutput(audio::MixerDevice* mixer) {
  mixer_ = mixer;
  if (mixer_ != nullptr) mixer_->SetSongEndTarget(WindowId());
}

void MainWindow::OnUserEvent(const SDL_UserEvent& event) {
  if (mixer_ != nullptr && mixer_->IsSongEnd(event.type)) form_.SongEnded();
}

void MainWindow::OnMouseUp(platform::MouseButton button, const platform::ShiftState&, int x, int y) {
  DragEnd();
  viewer_pressed_ = false;
  if (mouse_.Up(button, x, y)) return;
  const bool was_label = label_pressed_;
  label_pressed_ = false;
  if (was_label && button == platform::MouseButton::Left && form_.labLevel.Visible && form_.labLevel.Contains(x, y)) {
    form_.labLevelClick();
  }
}

int RunQuarrystep(const std::string& app_dir) {
  try {
    platform::Application app;
    DesktopServices services(app);
    audio::MixerDevice mixer;  // outlives the main window's logic, which plays on it
    services.SetAudioOutput(&mixer);
    TForm1 form(services, app_dir);
    form.OnLevelCaption = [](const std::string& caption) {
      std::printf("level %s\n", caption.c_str());
      std::fflush(stdout);
    };
    platform::FontCache fonts;
    painters::PictureStore pictures(app_dir);
    painters::PictureButtonPainter painter(
        pictures, fonts.Get("MS Sans Serif", painters::PictureButtonPainter::kCaptionPixelHeight));
    WindowKit kit{app, services, fonts, pictures, painter, app_dir};

    MainWindow main(kit, form);
    // The 3D view, drawn in the main window's context; unreadable files are told after
    // the frame that found them.
    std::vector<std::string> view_errors;
    scene::gl::SceneRenderer renderer(platform::LoadImageFile, [&view_errors](const std::string& message) { view_errors.push_back(message); });
    main.SetViewDrawer([&form, &renderer](int width, int height) {
      renderer.Render(form.Scene().Root(), *form.Scene().GLCamera1, width, height);
    });
    main.SetMusicOutput(&mixer);
    form.FormCreate();
    if (form.EndedAtStartUp()) return 1;  // another sound library: ended at once, no shutdown steps
    main.Dress();
    // The options dialog takes its check boxes' colour from its picture.
    form.ReadPanelPixel = [](const std::string& path, int x, int y) {
      platform::ImageLoadResult loaded = platform::LoadImageFile(path);
      if (!loaded.image) return PanelPixel{std::nullopt, loaded.error};
      const platform::Rgb p = platform::Canvas(*loaded.image).PixelAt(x, y);
      return PanelPixel{controls::TColor{p.r, p.g, p.b}, ""};
    };
    form.CreateDialogs();
    std::optional<MessageWindow> message;
    std::optional<OptionsWindow> options;
    std::optional<GotoWindow> go_to;
    message.emplace(kit, *form.FormMess, main);
    options.emplace(kit, *form.FormOpt, main, form.HighlightColor);
    go_to.emplace(kit, *form.FormGoto, main, form.HighlightColor);
    const std::string settings_path = DataPath(app_dir, kSettingsFile);
    form.StoreSong = [&services, settings_path](int song) {
      if (FileResult written = WriteSong(settings_path, song); !written) services.ShowErrorBox(written.Describe());
    };
    form.FormResize(TForm1::kViewerWidth);
    main.Open();
    ReadyLine ready;
    app.Run([&] {
      main.Frame();
      ready.FrameDrawn();
      std::vector<std::string> errors;
      errors.swap(view_errors);
      for (const std::string& e : errors) services.ShowErrorBox(e);
    });
    form.FormClose();
    go_to.reset();
    options.reset();
    message.reset();
    main.MakeCurrent();  // the renderer's GL objects go while its context is current
  } catch (const std::exception& e) {
    platform::ShowErrorBox("Quarrystep", e.what());
    return 1;
  }
  return 0;
}

}  // namespace qs::shell::app
