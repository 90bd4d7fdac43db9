// The editor's commands on whole boards: entering the editor with the base board,
// saving the edited board as a user map, test-playing it, going back to editing it,
// loading a map for play or for editing, and the two level-set tools. Every command
// reads and checks its file before it frees the board in hand, so a bad file leaves
// the player where they were.
#pragma once

#include <string>

#include "editor/editor_state.h"
#include "game/game_state.h"
#include "game/rules_host.h"
#include "scene/game_scene.h"

namespace qs::editor {

enum class Switch { Keep, Off, On };

// The states the user-map buttons are left in.
struct MapButtons {
  Switch save = Switch::Keep;
  Switch play = Switch::Keep;
  Switch cont = Switch::Keep;
  Switch load = Switch::Keep;
};

// What the commands need from the main window beyond what the rules need (the tool
// column, the error box and the caption come through RulesHost).
class EditorHost {
 public:
  virtual ~EditorHost() = default;
  virtual void SetMapButtons(const MapButtons& buttons) = 0;
  // The game's message dialog.
  virtual void ShowPMessage(const std::string& text) = 0;
};

struct EditorContext {
  GameState& state;
  scene::GameScene& scene;
  EditorState& editor;
  RulesHost& rules;
  EditorHost& host;
};

// fbEditMapClick: the base board (line 1 of editor.dat) in the editor.
void EnterEditor(EditorContext ctx);
// fbSaveMapClick after the save dialog answered `chosen`. Returns whether the map was
// written (MapFileName then names it).
bool SaveMap(EditorContext ctx, const std::string& chosen);
// fbPlayEditClick: test-plays the map in MapFileName.
void PlayEdit(EditorContext ctx);
// fbContinueClick: the map in MapFileName back in the editor.
void ContinueEditing(EditorContext ctx);
// fbLoadClick after the open dialog answered `chosen`: played while playing, edited
// while editing.
void LoadMap(EditorContext ctx, const std::string& chosen);

// A board from elsewhere (pasted), already checked, into the editor as a loaded map.
void EditBoard(EditorContext ctx, const BoardMatrix& board);

// WispButton1Click: the board in hand becomes the last level of origin.dat.
void AppendToLevelSet(EditorContext ctx);
// WispButton2Click: origin2.dat from origin.dat, transposed; leaves the window in
// play mode without board objects, at the level count. Returns whether origin2.dat
// was written; when it wasn't, the error box has said why and nothing else changed,
// so the caller updates the level caption only on true.
bool RotateLevelSet(EditorContext ctx);

}  // namespace qs::editor
