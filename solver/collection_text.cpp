// Collection text: lines classified, boards found, titles and authors attached.
#include "solver/collection_text.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "solver/level_check.h"
#include "solver/xsb.h"

namespace qs::solver {
namespace {

enum class LineKind { Blank, Row, Broken, Key, Comment, Text };

struct TextLine {
  LineKind kind = LineKind::Blank;
  std::string_view text;  // without its line end and trailing blanks
  std::string key;        // "title", "author", "collection", "comment" for a Key line
  std::string_view value;
  int board = -1;  // the board block the line belongs to
};

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// "Title: Name" (also after a ';'): the key in lower case and its value.
bool ReadKey(std::string_view line, std::string& key, std::string_view& value) {
  std::string_view s = TrimBlanks(line);
  if (!s.empty() && s.front() == ';') s = TrimBlanks(s.substr(1));
  const size_t colon = s.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string word;
  for (char c : s.substr(0, colon)) {
    if (!std::isalpha(static_cast<unsigned char>(c)) && c != '-' && c != '_') return false;
    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (word != "title" && word != "author" && word != "collection" && word != "comment" && word != "comment-end" &&
      word != "comment_end") {
    return false;
  }
  key = word;
  value = TrimBlanks(s.substr(colon + 1));
  return true;
}

std::vector<TextLine> SplitText(std::string_view text) {
  std::vector<TextLine> lines;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    TextLine line;
    std::string_view raw = text.substr(pos, end - pos);
    while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.remove_suffix(1);
    line.text = raw;
    lines.push_back(line);
    // A line ends at LF, CR LF or a bare CR.
    pos = end + 1;
    if (end < text.size() && text[end] == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
  }
  return lines;
}

void Classify(std::vector<TextLine>& lines) {
  bool in_comment = false;
  for (TextLine& line : lines) {
    if (in_comment) {
      line.kind = LineKind::Comment;
      std::string key;
      std::string_view value;
      if (ReadKey(line.text, key, value) && (key == "comment-end" || key == "comment_end")) in_comment = false;
      continue;
    }
    if (TrimBlanks(line.text).empty()) {
      line.kind = LineKind::Blank;
    } else if (IsXsbRow(line.text)) {
      line.kind = LineKind::Row;
    } else if (ReadKey(line.text, line.key, line.value)) {
      line.kind = LineKind::Key;
      if (line.key == "comment" && line.value.empty()) in_comment = true;
    } else if (TrimBlanks(line.text).front() == ';') {
      line.kind = LineKind::Comment;
    } else {
      line.kind = LineKind::Text;
    }
  }
  // A text line that starts with a wall, or sits between two rows, is a board row with
  // a stray character in it.
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != LineKind::Text) continue;
    const bool between = i > 0 && i + 1 < lines.size() && lines[i - 1].kind == LineKind::Row &&
                         lines[i + 1].kind == LineKind::Row;
    if (between || TrimBlanks(lines[i].text).front() == '#') lines[i].kind = LineKind::Broken;
  }
}

struct Block {
  size_t first = 0, last = 0;  // lines, inclusive
};

bool IsBoardLine(LineKind kind) { return kind == LineKind::Row || kind == LineKind::Broken; }

// Runs of board lines holding at least one wall; runs without one are text after all.
std::vector<Block> FindBoards(std::vector<TextLine>& lines) {
  std::vector<Block> blocks;
  for (size_t i = 0; i < lines.size();) {
    if (!IsBoardLine(lines[i].kind)) {
      ++i;
      continue;
    }
    size_t j = i;
    bool wall = false, row = false;
    while (j < lines.size() && IsBoardLine(lines[j].kind)) {
      if (lines[j].kind == LineKind::Row) {
        row = true;
        wall = wall || lines[j].text.find('#') != std::string_view::npos;
      }
      ++j;
    }
    if (wall && row) {
      for (size_t k = i; k < j; ++k) lines[k].board = static_cast<int>(blocks.size());
      blocks.push_back({i, j - 1});
    } else {
      for (size_t k = i; k < j; ++k) lines[k].kind = LineKind::Text;
    }
    i = j;
  }
  return blocks;
}

std::string SizeProblem(const std::vector<TextLine>& lines, const Block& block, int& line_number) {
  const size_t height = block.last - block.first + 1;
  size_t width = 0;
  for (size_t i = block.first; i <= block.last; ++i) width = std::max(width, lines[i].text.size());
  line_number = static_cast<int>(block.first) + 1;
  if (width <= static_cast<size_t>(kBoardSize) && height <= static_cast<size_t>(kBoardSize)) return {};
  return "is " + std::to_string(width) + " x " + std::to_string(height) + "; a level may be at most 10 x 10";
}

// The board centred on the 10 x 10 grid.
BoardMatrix BoardOf(const std::vector<TextLine>& lines, const Block& block) {
  const int height = static_cast<int>(block.last - block.first + 1);
  int width = 0;
  for (size_t i = block.first; i <= block.last; ++i) width = std::max(width, static_cast<int>(lines[i].text.size()));
  const int top = (kBoardSize - height) / 2, left = (kBoardSize - width) / 2;
  BoardMatrix board;
  for (int r = 0; r < height; ++r) {
    const std::string_view row = lines[block.first + r].text;
    for (int c = 0; c < static_cast<int>(row.size()); ++c) board(top + r + 1, left + c + 1) = XsbCode(row[c]);
  }
  return board;
}

std::string CommentText(std::string_view line) {
  std::string_view s = TrimBlanks(line);
  if (!s.empty() && s.front() == ';') s = TrimBlanks(s.substr(1));
  return std::string(s);
}

struct Names {
  std::string title, author;
};

// The key lines right under the board, up to a blank line or the next board; `end`
// receives the first line after them.
Names NamesUnder(const std::vector<TextLine>& lines, const Block& block, size_t& end) {
  Names names;
  size_t i = block.last + 1;
  for (; i < lines.size() && lines[i].kind != LineKind::Blank && lines[i].board < 0; ++i) {
    if (lines[i].kind != LineKind::Key) continue;
    if (lines[i].key == "title" && names.title.empty()) names.title = lines[i].value;
    if (lines[i].key == "author" && names.author.empty()) names.author = lines[i].value;
  }
  end = i;
  return names;
}

// The lines right over the board, down to `floor`, up to a blank line: key lines, and
// the nearest text or comment line as a title. `start` receives the first of them.
Names NamesOver(const std::vector<TextLine>& lines, const Block& block, size_t floor, size_t& start) {
  Names names;
  std::string nearest_text;
  size_t i = block.first;
  while (i > floor && lines[i - 1].kind != LineKind::Blank && lines[i - 1].board < 0) {
    const TextLine& line = lines[--i];
    if (line.kind == LineKind::Key) {
      if (line.key == "title" && names.title.empty()) names.title = line.value;
      if (line.key == "author" && names.author.empty()) names.author = line.value;
    } else if ((line.kind == LineKind::Text || line.kind == LineKind::Comment) && nearest_text.empty()) {
      nearest_text = CommentText(line.text);
    }
  }
  if (names.title.empty()) names.title = nearest_text;
  start = i;
  return names;
}

}  // namespace

LevelCollection ReadCollectionText(std::string_view text, const std::function<void(double)>& progress) {
  LevelCollection collection;
  std::vector<TextLine> lines = SplitText(text);
  Classify(lines);
  const std::vector<Block> blocks = FindBoards(lines);

  struct Found {
    Names names;
    size_t over_start = 0;
  };
  std::vector<Found> found(blocks.size());
  // Files that give a level's keys over its board give them all there; the others
  // give them under it.
  const bool keys_over = !blocks.empty() && blocks[0].first > 0 && lines[blocks[0].first - 1].kind == LineKind::Key;
  size_t floor = 0;
  for (size_t b = 0; b < blocks.size(); ++b) {
    size_t over_start = 0, under_end = blocks[b].last + 1;
    const Names over = NamesOver(lines, blocks[b], floor, over_start);
    const Names under = keys_over ? Names{} : NamesUnder(lines, blocks[b], under_end);
    found[b].names.title = under.title.empty() ? over.title : under.title;
    found[b].names.author = under.author.empty() ? over.author : under.author;
    found[b].over_start = over_start;
    floor = under_end;
  }
  // The collection's own names: key lines before the first level's lines.
  const size_t header_end = blocks.empty() ? lines.size() : found[0].over_start;
  for (size_t i = 0; i < header_end; ++i) {
    if (lines[i].kind != LineKind::Key) continue;
    if ((lines[i].key == "title" || lines[i].key == "collection") && collection.title.empty()) {
      collection.title = lines[i].value;
    }
    if (lines[i].key == "author" && collection.author.empty()) collection.author = lines[i].value;
  }

  for (size_t b = 0; b < blocks.size(); ++b) {
    if (progress && b % 256 == 0) progress(static_cast<double>(b) / static_cast<double>(blocks.size()));
    const Block& block = blocks[b];
    const std::string& title = found[b].names.title;
    const std::string author = found[b].names.author.empty() ? collection.author : found[b].names.author;
    auto skip = [&](int line, std::string reason) { collection.skipped.push_back({line, title, std::move(reason)}); };
    bool broken = false;
    for (size_t i = block.first; i <= block.last && !broken; ++i) {
      if (lines[i].kind == LineKind::Broken) {
        skip(static_cast<int>(i) + 1, StrayCharacterReason(lines[i].text));
        broken = true;
      }
    }
    if (broken) continue;
    int line_number = 0;
    if (std::string problem = SizeProblem(lines, block, line_number); !problem.empty()) {
      skip(line_number, problem);
      continue;
    }
    const BoardMatrix board = BoardOf(lines, block);
    const std::vector<std::string> problems = LevelShapeProblems(board);
    if (!problems.empty()) {
      std::string reason = problems.front();
      for (size_t p = 1; p < problems.size(); ++p) reason += "; " + problems[p];
      skip(line_number, reason);
      continue;
    }
    collection.levels.push_back({board, title, author, line_number});
  }
  return collection;
}

}  // namespace qs::solver
