// Entering the editor, user maps and the level-set tools.
#include "editor/map_commands.h"

#include <filesystem>

#include "editor/board_editor.h"
#include "editor/level_set_tools.h"
#include "editor/user_maps.h"
#include "base/app_paths.h"
#include "game/board_objects.h"
#include "scene/board_scene.h"
#include "game/board_builder.h"
#include "scene/room.h"

namespace qs::editor {

namespace {

// Editing leaves Save and Play on and Continue off; test play turns Continue on and Save and Play
// off; both leave Load as it is.
constexpr MapButtons kEditing{Switch::On, Switch::On, Switch::Off, Switch::Keep};
constexpr MapButtons kPlayingMap{Switch::Off, Switch::Off, Switch::On, Switch::Keep};

// Frees the board in hand; nothing of it may go on moving or win afterwards.
void FreeBoard(GameState& state, BoardView& view) {
  FreeMap(state, view);
  // These are cleared after FreeMap so that no walk, push or pending win goes on acting on objects
  // that no longer exist, and UndoTop 0 leaves no undo step pointing into the freed board.
  state.Walking = false;
  state.BoxMoving = false;
  state.VictoryPending = false;
  state.UndoTop = 0;
}

// Builds a checked board as the editor board. Continue keeps PlaySource.
void OpenInEditor(EditorContext ctx, const BoardMatrix& board, MapButtons buttons, bool editor_source = true) {
  GameState& s = ctx.state;
  ctx.rules.Triggers(true);
  // ContinueEditing passes false, so a map that was test-played goes back to the editor with the
  // PlaySource it already had.
  if (editor_source) s.PlaySource = psEditor;
  s.MoveCount = 0;  // the counters are play's, not the editor's
  ctx.editor.LoadedMapInPlay = false;
  FreeBoard(s, ctx.scene.Board());
  s.GameMode = gmEditor;
  s.BoxCount = 0;
  s.WallCount = 0;
  s.PushedBox = 0;
  ctx.editor.PlaceCount = 0;
  // The new board is copied in only after the old one is freed, and the editor's walls and
  // identities are then built from it.
  s.Matrix = board;
  LoadExtraWalls(s, ctx.scene.Board(), ctx.editor);
  // A failed build is only reported: the window still switches to editor mode and the buttons
  // below are still set.
  if (FileResult built = LoadEditIdentities(s, ctx.scene.Board(), ctx.editor, ctx.rules); !built) {
    ctx.rules.ReportError(built.Describe());
  }
  ctx.host.SetMapButtons(buttons);
}

// Builds a checked board as a play board.
void OpenForPlay(EditorContext ctx, const BoardMatrix& board, int32_t play_source) {
  GameState& s = ctx.state;
  ctx.rules.Triggers(false);
  s.PlaySource = play_source;
  FreeBoard(s, ctx.scene.Board());
  s.GameMode = gmPlay;
  s.BoxCount = 0;
  s.Matrix = board;
  // A failed build is reported and LoadIdentities leaves BoardBuilt false, so the board stays
  // unplayable.
  if (FileResult built = LoadIdentities(s, ctx.scene.Board()); !built) ctx.rules.ReportError(built.Describe());
}

// Reads before anything is freed; on failure the error box shows why and `board` is left as it
// was, so the caller can return with the old board still in hand.
bool ReadMap(EditorContext ctx, const std::string& path, BoardMatrix& board) {
  if (FileResult read = ReadBoardFile(path, board); !read) {
    ctx.rules.ReportError(read.Describe());
    return false;
  }
  return true;
}

}  // namespace

void EnterEditor(EditorContext ctx) {
  if (ctx.state.IntroShown) scene::DismissLogo(ctx.state, ctx.scene);
  BoardMatrix board;
  // The base board may leave the worker to the player.
  if (FileResult read = ReadBoardFile(DataPath(ctx.state.AppDir, "\\editor.dat"), board, false); !read) {
    ctx.rules.ReportError(read.Describe());
    return;
  }
  // Unlike kEditing, Load is switched on here.
  OpenInEditor(ctx, board, MapButtons{Switch::On, Switch::On, Switch::Off, Switch::On});
}

bool SaveMap(EditorContext ctx, const std::string& chosen) {
  const std::string name = MapFileNameFor(chosen);
  if (FileResult saved = SaveUserMap(name, ctx.state.Matrix, ctx.state.WorkerRow, ctx.state.WorkerCol); !saved) {
    ctx.rules.ReportError("The map could not be saved: " + saved.Describe());
    return false;
  }
  // MapFileName changes only after a successful write, so PlayEdit and ContinueEditing never read
  // a name whose save failed.
  ctx.editor.MapFileName = name;
  return true;
}

void PlayEdit(EditorContext ctx) {
  if (ctx.editor.MapFileName.empty()) {
    ctx.host.ShowPMessage("Save it First!");
    return;
  }
  BoardMatrix board;
  if (!ReadMap(ctx, ctx.editor.MapFileName, board)) return;
  // OpenForPlay leaves MoveCount alone, so test play starts its count here.
  ctx.state.MoveCount = 0;
  OpenForPlay(ctx, board, psEditor);
  ctx.host.SetMapButtons(kPlayingMap);
}

void ContinueEditing(EditorContext ctx) {
  BoardMatrix board;
  if (!ReadMap(ctx, ctx.editor.MapFileName, board)) return;
  OpenInEditor(ctx, board, kEditing, false);
}

void LoadMap(EditorContext ctx, const std::string& chosen) {
  std::error_code ec;
  if (!std::filesystem::exists(chosen, ec)) {
    ctx.host.ShowPMessage("File not exists!");
    return;
  }
  BoardMatrix board;
  if (!ReadMap(ctx, chosen, board)) return;
  // The name is taken only once the file has been read and checked.
  ctx.editor.MapFileName = chosen;
  if (ctx.state.GameMode == gmPlay) {
    OpenForPlay(ctx, board, psLevelSet);
    // At level 7 this leaves 6; at level 0 it stays 0.
    if (ctx.state.CurrentLevel > 0) --ctx.state.CurrentLevel;  // the caption keeps its number
    ctx.state.MoveCount = 0;  // a new board counts from 0
    // OpenInEditor clears this flag again.
    ctx.editor.LoadedMapInPlay = true;
    ctx.host.SetMapButtons(kPlayingMap);
  } else {
    OpenInEditor(ctx, board, kEditing);
  }
}

void EditBoard(EditorContext ctx, const BoardMatrix& board) { OpenInEditor(ctx, board, kEditing); }

void AppendToLevelSet(EditorContext ctx) {
  const GameState& s = ctx.state;
  // The worker's cell is written into a copy of the board as code 2 or 6; the board in hand and
  // the game state are not changed.
  const FileResult appended =
      AppendLevelLine(DataPath(s.AppDir, "\\origin.dat"), WithWorkerMarked(s.Matrix, s.WorkerRow, s.WorkerCol));
  if (!appended) ctx.rules.ReportError("The level could not be appended: " + appended.Describe());
}

bool RotateLevelSet(EditorContext ctx) {
  GameState& s = ctx.state;
  BoardMatrix last;
  const FileResult written =
      TransposeLevelSet(DataPath(s.AppDir, "\\origin.dat"), DataPath(s.AppDir, "\\origin2.dat"), &last);
  if (!written) {
    ctx.rules.ReportError("The level set could not be rotated: " + written.Describe());
    return false;
  }
  s.CurrentLevel = kLevelCount;
  FreeBoard(s, ctx.scene.Board());
  s.GameMode = gmPlay;
  s.BoxCount = 0;
  // Matrix gets the last level as it was read, not transposed, and no board objects are built from
  // it.
  s.Matrix = last;
  return true;
}

}  // namespace qs::editor
