#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace scenario {

// A sheet of labelled pictures cut from the screen (`snap`), in titled rows (`row`), written
// as one PNG (`sheet`): a gallery of controls in their states, built by a script.
class ContactSheet {
 public:
  // Starts a new row under the previous one, with its title above it.
  void Row(std::string title);
  // Copies the part of the screen into the current row, with the label under it. The part
  // must lie on the screen (the script's parser checks it).
  void Add(const gfx::Bitmap& screen, int x, int y, int width, int height, std::string label);
  // Lays the rows out and writes the sheet; false when the file cannot be written. The sheet
  // starts empty again either way.
  bool Write(const std::string& file);
  bool empty() const { return rows_.empty(); }

 private:
  struct Cell {
    std::unique_ptr<gfx::Bitmap> picture;
    std::string label;
  };
  struct RowOfCells {
    std::string title;
    std::vector<Cell> cells;
  };
  std::vector<RowOfCells> rows_;
};

}  // namespace scenario
