// The editor's extras in the headless session: the take-back and redo keys undo and
// redo its edits (walls, boxes, places, the worker), the question before an edited,
// unsaved board is dropped by Previous, Next or Editor, and the saved map's name on
// the caption line; both of the last two only while their switches are on.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "game/level_file.h"
#include "scene/board_scene.h"
#include "shell/question_form.h"
#include "tests/unit/main_form_fixture.h"

namespace qs {
namespace {

using controls::MouseButton;
using testing::BoardFromRows;
using testing::LevelTextFromRows;
using testing::MainFormTest;

const std::vector<std::string> kEditorBase = {
    "##########", "#        #", "#        #", "#        #", "#   @    #",
    "#        #", "#        #", "#        #", "#        #", "##########"};

class EditorExtrasTest : public MainFormTest {
 protected:
  void SetUp() override {
    const std::vector<std::string> level = {"##########", "#@ $ .   #", "##########"};
    StartWith({level, level, level});
    std::ofstream(data_dir / "editor.dat", std::ios::binary) << EncodeLevelLine(BoardFromRows(kEditorBase), LineEnd::CrLf);
  }
  void Switches(const std::string& lines) {
    std::ofstream(data_dir / "qst.ini") << "[More]\n" << lines;
    form->FormActivate();
  }
  void OpenEditor() {
    form->fbEditMap.OnClick();
    ASSERT_EQ(state().GameMode, gmEditor);
    form->Tick();
  }
  // A left click through the window's host at the top of what stands on a cell: a tile
  // (0.1), a wall (1.0) or a box (1.1).
  void Click(int row, int col, float height = scene::kTileY) {
    const auto& cam = *scene().GLCamera1;
    const int w = shell::TForm1::kViewerWidth, h = shell::TForm1::kViewerHeight;
    const glm::vec3 p = glm::project(glm::vec3(scene::CellX(col), height, scene::CellZ(row)), cam.ViewMatrix(),
                                     cam.ProjectionMatrix(w, h), glm::vec4(0, 0, w, h));
    const int x = shell::TForm1::kViewerLeft + static_cast<int>(p.x);
    const int y = shell::TForm1::kViewerTop + h - 1 - static_cast<int>(p.y);
    controls::ShiftState held;
    held.left = true;
    form->Host.MouseDown(MouseButton::Left, held, x, y);
    form->Host.MouseUp(MouseButton::Left, {}, x, y);
  }
  void Key(int virtual_key, bool ctrl = false) {
    controls::KeyPress press;
    press.virtual_key = virtual_key;
    press.shift.ctrl = ctrl;
    form->Host.KeyDown(press);
  }
  int ShownWalls() {
    int n = 0;
    for (int i = 1; i <= state().WallCount; ++i) n += form->Board().WallCube(i)->Visible ? 1 : 0;
    return n;
  }
  int BoxesShown() {
    int n = 0;
    for (int i = 1; i <= state().BoxCount; ++i) n += form->Board().BoxCube(i)->Visible ? 1 : 0;
    return n;
  }
  // Every dialog answered by pressing `key` in it; the captions shown are kept.
  void AnswerQuestionsWith(int key) {
    services.answer = [key](shell::TDialog& dialog) {
      controls::KeyPress press;
      press.virtual_key = key;
      if (key == vkReturn) press.key = controls::Key::Enter;
      if (key == vkEscape) press.key = controls::Key::Escape;
      dialog.Host.KeyDown(press);
    };
  }
  int Questions() {
    return static_cast<int>(std::count(services.modal_captions.begin(), services.modal_captions.end(), "Question"));
  }
};

TEST_F(EditorExtrasTest, CtrlZAndCtrlYTakeBackAndRedoEachEditWithItsLook) {
  OpenEditor();
  const BoardMatrix base = state().Matrix;
  const int walls = ShownWalls();
  form->sbWallClick();
  Click(3, 3);
  ASSERT_EQ(state().Matrix(3, 3), ccWall);
  form->sbBoxClick();
  Click(4, 6);
  ASSERT_EQ(state().Matrix(4, 6), ccBox);
  form->sbPlaceClick();
  Click(7, 7);
  ASSERT_EQ(state().Matrix(7, 7), ccPlace);
  form->sbWorkerClick();
  Click(8, 2);
  ASSERT_EQ(state().WorkerRow, 8);
  const BoardMatrix edited = state().Matrix;
  ASSERT_EQ(session->EditorExtras().History().UndoCount(), 4u);

  // Each undo takes back one edit, with what the board shows.
  Key('Z', true);
  EXPECT_EQ(state().WorkerRow, 5);
  EXPECT_EQ(state().WorkerCol, 5);
  Key('Z', true);
  EXPECT_EQ(state().Matrix(7, 7), ccFloor);
  EXPECT_EQ(form->Editor.PlaceCount, 0);
  Key('Z', true);
  EXPECT_EQ(state().Matrix(4, 6), ccFloor);
  EXPECT_EQ(BoxesShown(), 0);
  Key(vkBack);  // the other take-back key
  EXPECT_EQ(state().Matrix, base);
  EXPECT_EQ(ShownWalls(), walls);
  Key('Z', true);  // nothing more to take back
  EXPECT_EQ(state().Matrix, base);

  for (int i = 0; i < 4; ++i) Key('Y', true);
  EXPECT_EQ(state().Matrix, edited);
  EXPECT_EQ(state().WorkerRow, 8);
  EXPECT_EQ(state().WorkerCol, 2);
  EXPECT_EQ(ShownWalls(), walls + 1);
  EXPECT_EQ(BoxesShown(), 1);
  EXPECT_EQ(form->Editor.PlaceCount, 1);

  // The board still edits as before: the box is removed by a click on it, and that
  // new edit drops what could have been redone.
  Key('Z', true);
  Click(4, 6, 1.1f);
  EXPECT_EQ(state().Matrix(4, 6), ccFloor);
  EXPECT_EQ(session->EditorExtras().History().RedoCount(), 0u);
  EXPECT_EQ(state().GameMode, gmEditor);
  EXPECT_EQ(state().MoveCount, 0) << "the editor's undo is no move";
}

TEST_F(EditorExtrasTest, ABoardOpenedAfreshHasNothingToTakeBack) {
  OpenEditor();
  Click(3, 3);
  form->fbEditMap.OnClick();  // the base board again
  form->Tick();
  Key('Z', true);
  EXPECT_EQ(state().Matrix(3, 3), ccFloor);
  EXPECT_EQ(session->EditorExtras().History().UndoCount(), 0u);
  EXPECT_EQ(session->EditorExtras().History().RedoCount(), 0u);
}

TEST_F(EditorExtrasTest, WithTheSwitchOnAnEditedUnsavedBoardIsOnlyDroppedWhenThePlayerSaysSo) {
  Switches("AskBeforeDiscardingMap=1\n");
  struct Case {
    const char* what;
    std::function<void()> press;
    int level_after;  // the level played when the player agreed
  } cases[] = {
      {"Next", [this] { form->fbNextLevel.OnClick(); }, 3},
      {"Previous", [this] { form->fbPrevLevel.OnClick(); }, 1},
      {"Editor", [this] { form->fbEditMap.OnClick(); }, 0},
  };
  for (const Case& c : cases) {
    form->LoadLevelFromGoto(2);
    OpenEditor();
    services.modal_captions.clear();
    c.press();  // nothing edited: no question
    EXPECT_EQ(Questions(), 0) << c.what;
    form->LoadLevelFromGoto(2);
    OpenEditor();
    Click(3, 3);
    ASSERT_EQ(state().Matrix(3, 3), ccWall) << c.what;

    for (int no : {int('N'), int(vkReturn), int(vkEscape)}) {
      AnswerQuestionsWith(no);
      c.press();
      EXPECT_EQ(state().GameMode, gmEditor) << c.what << " " << no;
      EXPECT_EQ(state().Matrix(3, 3), ccWall) << c.what << " " << no << ": the edit stays";
    }
    EXPECT_EQ(Questions(), 3) << c.what;

    AnswerQuestionsWith('Y');
    c.press();
    EXPECT_EQ(Questions(), 4) << c.what;
    EXPECT_EQ(state().Matrix(3, 3), c.level_after == 0 ? ccFloor : state().Matrix(3, 3)) << c.what;
    if (c.level_after != 0) {
      EXPECT_EQ(state().GameMode, gmPlay) << c.what;
      EXPECT_EQ(state().CurrentLevel, c.level_after) << c.what;
    }
    services.answer = nullptr;
  }
}

TEST_F(EditorExtrasTest, ASavedBoardOrTheSwitchOffDropsWithoutAQuestion) {
  Switches("AskBeforeDiscardingMap=1\n");
  OpenEditor();
  Click(3, 3);
  services.chooser_answers = {(data_dir / "mine").string()};
  form->fbSaveMapClick();
  ASSERT_EQ(form->Editor.MapFileName, (data_dir / "mine.qst").string());
  form->fbNextLevel.OnClick();
  EXPECT_EQ(Questions(), 0) << "the board is saved";
  EXPECT_EQ(state().GameMode, gmPlay);

  Switches("AskBeforeDiscardingMap=0\n");
  OpenEditor();
  Click(3, 3);
  form->fbNextLevel.OnClick();
  EXPECT_EQ(Questions(), 0) << "by default the editor drops edits without asking";
  EXPECT_EQ(state().GameMode, gmPlay);
}

TEST_F(EditorExtrasTest, ASavedMapIsNamedOnTheCaptionLineOnlyWithTheSwitchOn) {
  std::vector<std::string> captions;
  form->OnCaption = [&](const std::string& c) { captions.push_back(c); };
  OpenEditor();
  services.chooser_answers = {(data_dir / "first").string()};
  form->fbSaveMapClick();
  EXPECT_FALSE(session->EditorExtras().labSaved.Visible);
  EXPECT_EQ(form->Caption, "Quarrystep") << "saving shows nothing by default";

  Switches("NameSavedMap=1\n");
  services.chooser_answers = {(data_dir / "second").string()};
  form->fbSaveMapClick();
  EXPECT_TRUE(session->EditorExtras().labSaved.Visible);
  EXPECT_EQ(session->EditorExtras().labSaved.Caption.Get(), "Saved as second.qst");
  EXPECT_EQ(form->Caption, "Quarrystep - saved as second.qst");
  // The next edit takes the line away, and the caption is the game's again.
  Click(3, 3);
  EXPECT_FALSE(session->EditorExtras().labSaved.Visible);
  EXPECT_EQ(form->Caption, "Quarrystep");
  EXPECT_EQ(captions, (std::vector<std::string>{"Quarrystep - saved as second.qst", "Quarrystep"}));
}

}  // namespace
}  // namespace qs
