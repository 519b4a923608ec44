/*
 * Collects pictures copied out of a screen bitmap into titled rows, then lays them out and paints
 * them into one PNG. Row and Add only record data, and Write does all the work in two passes. The
 * first pass measures each label with an 8-point font on a one-pixel device context and places
 * every title and cell. The second pass paints pictures, frames and labels onto a sheet sized from
 * that layout. Add opens an untitled row when none exists, and Write empties the rows after
 * drawing, whether or not the PNG is written.
 */
#include "apps/quorin-run/contact_sheet.h"

#include <algorithm>

#include "platform/gfx/device_context.h"
#include "platform/gfx/gdi.h"
#include "platform/gfx/text.h"
#include "platform/vb/std_font.h"

namespace scenario {

namespace {

constexpr int kMargin = 12;       // around the sheet and between cells
constexpr int kLabelHeight = 18;  // one line of 8-point text under each picture
constexpr int kTitleHeight = 22;  // a row's title above it
// Wrapping happens only after a line already holds a cell, so a single cell wider than this still
// sits on its own line and widens the sheet.
constexpr int kMaxWidth = 1600;   // a row wider than this goes on under itself
constexpr gfx::Argb kPaper = 0xFFF4F4F4u;
constexpr gfx::Argb kFrame = 0xFFB8B8B8u;

// One title or cell as placed by the measuring pass; its pointers point into rows_, which Write
// clears only after drawing.
struct Placed {
  const gfx::Bitmap* picture;
  const std::string* text;
  int x, y, width;  // the cell; the picture at its top, centred
  bool title;
};

}  // namespace

void ContactSheet::Row(std::string title) {
  rows_.push_back({std::move(title), {}});
}

void ContactSheet::Add(const gfx::Bitmap& screen, int x, int y, int width, int height,
                       std::string label) {
  // A cell added before any Row call lands in an untitled row, which Write lays out without a
  // title line.
  if (rows_.empty()) Row({});
  auto picture = std::make_unique<gfx::Bitmap>(width, height);
  for (int row = 0; row < height; ++row) {
    // The rectangle is taken as lying on the screen; each screen row is copied from column x into
    // the picture's row.
    const gfx::Argb* from = screen.row(y + row) + x;
    std::copy(from, from + width, picture->row(row));
  }
  rows_.back().cells.push_back({std::move(picture), std::move(label)});
}

bool ContactSheet::Write(const std::string& file) {
  // A label's width decides its cell's when it is wider than the picture.
  auto surface = std::make_shared<gfx::Bitmap>(1, 1);
  win32::HDC measure = gfx::CreateDeviceContext(surface);
  win32::HFONT font = gfx::CreateFontFromStdFont(vb::StdFont("Arial", 8.25f));
  win32::HFONT bold = gfx::CreateFontFromStdFont(vb::StdFont("Arial", 9.75f, true));
  win32::SelectObject(measure, font);
  auto text_width = [&](const std::string& text) {
    win32::SIZE size{0, 0};
    win32::GetTextExtentPoint32A(measure, text, static_cast<int>(text.size()), &size);
    return static_cast<int>(size.cx);
  };

  std::vector<Placed> placed;
  int y = kMargin, sheet_width = 0;
  for (const RowOfCells& row : rows_) {
    if (!row.title.empty()) {
      placed.push_back({nullptr, &row.title, kMargin, y, kMaxWidth, true});
      y += kTitleHeight;
    }
    int x = kMargin, line_height = 0;
    for (const Cell& cell : row.cells) {
      // A cell is as wide as its picture or its label plus 4 pixels, whichever is more: a 40-pixel
      // picture with a 70-pixel label gets a 74-pixel cell.
      int width = std::max(cell.picture->width(), text_width(cell.label) + 4);
      // The x > kMargin test keeps the first cell of a line from wrapping, however wide it is.
      if (x > kMargin && x + width > kMaxWidth) {
        x = kMargin;
        y += line_height + kMargin;
        line_height = 0;
      }
      placed.push_back({cell.picture.get(), &cell.label, x, y, width, false});
      // A line is as tall as its tallest picture plus one label.
      line_height = std::max(line_height, cell.picture->height() + kLabelHeight);
      x += width + kMargin;
      // x already includes the trailing margin here, so the sheet's right edge keeps kMargin past
      // the widest line.
      sheet_width = std::max(sheet_width, x);
    }
    y += line_height + kMargin;
  }
  win32::DeleteDC(measure);

  // With no rows the sheet is 2 * kMargin wide and kMargin tall.
  auto sheet = std::make_shared<gfx::Bitmap>(std::max(sheet_width, 2 * kMargin), y, kPaper);
  win32::HDC hdc = gfx::CreateDeviceContext(sheet);
  win32::SetBkMode(hdc, win32::TRANSPARENT);
  win32::SetTextColor(hdc, 0x000000);
  for (const Placed& p : placed) {
    if (p.title) {
      win32::SelectObject(hdc, bold);
      win32::RECT r{p.x, p.y, p.x + p.width, p.y + kTitleHeight};
      win32::DrawTextA(hdc, *p.text, -1, &r, win32::DT_SINGLELINE | win32::DT_NOPREFIX);
      continue;
    }
    // The picture is centred in its cell: a 40-pixel picture in a 74-pixel cell starts 17 pixels
    // in.
    const int left = p.x + (p.width - p.picture->width()) / 2;
    for (int row = 0; row < p.picture->height(); ++row) {
      const gfx::Argb* from = p.picture->row(row);
      std::copy(from, from + p.picture->width(), sheet->row(p.y + row) + left);
    }
    win32::HBRUSH frame = win32::CreateSolidBrush(gfx::ColorrefFromArgb(kFrame));
    // The frame is drawn one pixel outside the picture, so it never covers picture pixels.
    win32::RECT outline{left - 1, p.y - 1, left + p.picture->width() + 1,
                        p.y + p.picture->height() + 1};
    win32::FrameRect(hdc, &outline, frame);
    win32::DeleteObject(frame);
    win32::SelectObject(hdc, font);
    win32::RECT r{p.x, p.y + p.picture->height() + 2, p.x + p.width,
                  p.y + p.picture->height() + kLabelHeight};
    win32::DrawTextA(hdc, *p.text, -1, &r,
                     win32::DT_SINGLELINE | win32::DT_CENTER | win32::DT_NOPREFIX);
  }
  win32::DeleteDC(hdc);
  win32::DeleteObject(font);
  win32::DeleteObject(bold);
  // Rows are cleared before the PNG is written, so a failed write still leaves the sheet empty.
  rows_.clear();
  return gfx::WritePng(*sheet, file);
}

}  // namespace scenario
