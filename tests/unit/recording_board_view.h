// A board picture for the rules tests: it keeps positions and looks as plain values
// and records every call as a line of text, so a test can check what the rules asked.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/board_view.h"

namespace qs::testing {

class RecordingBoardView : public BoardView {
 public:
  struct Box {
    int row = 0, col = 0;
    BoardPoint position;
    BoxLook look = BoxLook::Plain;
    bool shown = true;
  };
  struct Wall {
    int row = 0, col = 0;
    bool shown = true;
  };
  struct Tile {
    int row = 0, col = 0;
    TileLook look = TileLook::Floor;
  };

  // Each Add call stores its entry under the given index or slot, replacing any earlier one, and
  // logs a line such as "tile 3" in the order the calls came.
  void AddTile(int index, int row, int col, TileLook look) override {
    tiles[index] = {row, col, look};
    Log("tile " + std::to_string(index));
  }
  void AddWall(int index, int row, int col, bool shown) override {
    walls[index] = {row, col, shown};
    Log("wall " + std::to_string(index));
  }
  void AddBox(int slot, int row, int col, BoxLook look, bool shown) override {
    // A box's position starts at the cell's point, so BoxPosition matches CellPoint(row, col)
    // until SetBoxPosition moves it.
    boxes[slot] = {row, col, CellPoint(row, col), look, shown};
    Log("box " + std::to_string(slot));
  }
  void PlaceWorker(int row, int col, WorkerModel model) override {
    worker = CellPoint(row, col);
    worker_model = model;
    // Placing the worker resets the animation to Stand without logging "stand"; only
    // SwitchWorkerAnimation logs one.
    animation = WorkerAnimation::Stand;
    Log("worker " + std::to_string(row) + "," + std::to_string(col));
  }
  // Clears the board's pieces but keeps the worker, its model and look, and the call log.
  void FreeMap() override {
    tiles.clear();
    walls.clear();
    boxes.clear();
    Log("free");
  }

  BoardPoint WorkerPosition() const override { return worker; }
  void SetWorkerPosition(BoardPoint p) override { worker = p; }
  void SetWorkerRollAngle(float degrees) override { roll_angle = degrees; }
  void SwitchWorkerAnimation(WorkerAnimation a) override {
    animation = a;
    Log(a == WorkerAnimation::Stand ? "stand" : a == WorkerAnimation::Run ? "run" : "jump");
  }

  // An unknown slot gives a default BoardPoint and adds no entry.
  BoardPoint BoxPosition(int slot) const override {
    auto it = boxes.find(slot);
    return it == boxes.end() ? BoardPoint{} : it->second.position;
  }
  // These setters use operator[], so a slot or index never added gets a default entry with only
  // this field set, and none of them logs a line.
  void SetBoxPosition(int slot, BoardPoint p) override { boxes[slot].position = p; }
  void SetBoxLook(int slot, BoxLook look) override {
    boxes[slot].look = look;
    Log("look " + std::to_string(slot) + (look == BoxLook::OnPlace ? " place" : " plain"));
  }

  void ShowWall(int index, bool shown) override { walls[index].shown = shown; }
  void ShowBox(int slot, bool shown) override { boxes[slot].shown = shown; }
  void SetTileLook(int index, TileLook look) override { tiles[index].look = look; }

  std::map<int, Tile> tiles;
  std::map<int, Wall> walls;
  std::map<int, Box> boxes;
  BoardPoint worker;
  WorkerModel worker_model = WorkerModel::Soldier;
  float roll_angle = 0.0f;
  WorkerAnimation animation = WorkerAnimation::Stand;
  std::vector<std::string> calls;

 private:
  void Log(const std::string& line) { calls.push_back(line); }
};

}  // namespace qs::testing
