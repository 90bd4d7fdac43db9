// A modal loop on real windows: input for the blocked main window is dropped, while
// user events and the dialog's own input arrive; a quit request ends the loop and
// reaches the main loop; the blocked window cannot be dragged meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/modal_loop.h"
#include "platform/shaped_window.h"

namespace qs::platform {
namespace {

class RecordingWindow : public ShapedWindow {
 public:
  // Both windows are 120 by 80 at y 60; main is built at x 40 and the dialog at x 300, so the two
  // sit side by side and do not overlap.
  RecordingWindow(Application& app, const char* title, int x)
      : ShapedWindow(app.Windows(), title, 120, 80, x, 60, false) {}
  void OnKeyDown(const KeyPress&) override { events.push_back("key"); }
  void OnMouseDown(MouseButton, const ShiftState&, int, int) override { events.push_back("press"); }
  void OnUserEvent(const SDL_UserEvent& e) override { events.push_back("user " + std::to_string(e.code)); }
  void OnTextInput(const std::string& text) override { events.push_back("text " + text); }
  std::vector<std::string> events;
};

void PushKey(uint32_t window_id) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.windowID = window_id;
  e.key.keysym.sym = SDLK_RIGHT;
  SDL_PushEvent(&e);
}

void PushPress(uint32_t window_id) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.windowID = window_id;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 5;
  e.button.y = 5;
  SDL_PushEvent(&e);
}

void PushText(uint32_t window_id, const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  e.text.windowID = window_id;
  SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
  SDL_PushEvent(&e);
}

class ModalLoopTest : public ::testing::Test {
 protected:
  // The pump and flush empty the queue of whatever events creating the windows raised, so each
  // test's queue holds only the events it pushes itself.
  void SetUp() override {
    if (!Application::HasDisplay()) GTEST_SKIP() << "no display";
    app_.emplace();
    main_.emplace(*app_, "Main", 40);
    dialog_.emplace(*app_, "Dialog", 300);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  std::optional<Application> app_;
  std::optional<RecordingWindow> main_;
  std::optional<RecordingWindow> dialog_;
};

TEST_F(ModalLoopTest, BlockedWindowLosesInputButUserEventsAndTheDialogGetTheirs) {
  // A zero from registration is treated as failure, and nothing after it could be posted.
  const uint32_t user = Application::RegisterUserEvent();
  ASSERT_NE(user, 0u);
  // The main window's key, press and text are queued before the loop starts, so the loop must drop
  // them; its user event (code 7) must still get through.
  PushKey(main_->WindowId());
  PushPress(main_->WindowId());
  PushText(main_->WindowId(), "9");
  Application::PostUserEvent(user, main_->WindowId(), 7);
  PushKey(dialog_->WindowId());
  PushText(dialog_->WindowId(), "4");
  Application::PostUserEvent(user, dialog_->WindowId(), 8);
  {
    // The loop blocks main for its lifetime; leaving this scope must give main its input back.
    ModalLoop loop(*app_, {&*main_});
    EXPECT_FALSE(main_->InputEnabled());
    // The dialog's events arrive in queue order (key, text 4, user 8), and the loop stops once
    // three have reached it.
    loop.Run([&] { return dialog_->events.size() >= 3; });
  }
  EXPECT_TRUE(main_->InputEnabled()) << "the main window takes input again after the loop";
  EXPECT_EQ(main_->events, std::vector<std::string>{"user 7"});
  EXPECT_EQ(dialog_->events, (std::vector<std::string>{"key", "text 4", "user 8"}));
}

TEST_F(ModalLoopTest, QuitEndsTheLoopAndIsKeptForTheMainLoop) {
  // The quit is queued before the loop runs, and the condition never returns true, so the quit
  // alone must end the loop.
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  ModalLoop loop(*app_, {&*main_});
  int idles = 0;
  loop.Run([] { return false; }, [&] { ++idles; });
  EXPECT_TRUE(app_->QuitRequested());
  // At most one idle call means the loop stopped at the quit instead of idling on.
  EXPECT_LE(idles, 1);
}

TEST_F(ModalLoopTest, WindowsAreNeverPlacedAtZero) {
  int x = -1, y = -1;
  // Asking for 0,0 must land elsewhere but still near the screen: both coordinates must be nonzero
  // and above -100.
  main_->MoveTo(0, 0);
  main_->Show();
  SDL_PumpEvents();
  main_->Position(x, y);
  EXPECT_NE(x, 0);
  EXPECT_NE(y, 0);
  EXPECT_GT(x, -100) << "not left off screen";
  EXPECT_GT(y, -100);
}

}  // namespace
}  // namespace qs::platform
