/*
 * Provides the desktop shell. It registers the taskbar and tooltip window classes, creates a
 * topmost taskbar docked on the chosen edge of the shell area, keeps the notify-icon list and
 * records ShellExecute calls. The window procedures forward painting, mouse and timer messages to
 * the current desktop's Shell. Any change to the notify icons, and forgetting a window that had
 * icons, invalidates the taskbar so it repaints.
 */
#include "platform/win/shell.h"

#include <algorithm>
#include <cstring>

#include "platform/vb/ansi.h"
#include "platform/vb/ole_color.h"
#include "platform/win/internal.h"
#include "platform/win/menus.h"
#include "platform/win/shell32.h"

namespace win {

using namespace win32;

namespace {

constexpr UINT_PTR kTipTimer = 1;

LRESULT TaskbarProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  Shell& shell = detail::Current().shell();
  switch (msg) {
    case WM_PAINT:
      shell.PaintTaskbar(hwnd);
      return 0;
    case WM_WINDOWPOSCHANGING: {
      // The taskbar stays docked whatever position it is given, and never takes activation.
      auto* pos = reinterpret_cast<WINDOWPOS*>(lparam);
      RECT docked = shell.DockedRect();
      pos->x = docked.left;
      pos->y = docked.top;
      pos->cx = docked.right - docked.left;
      pos->cy = docked.bottom - docked.top;
      // Clearing SWP_NOMOVE and SWP_NOSIZE makes the forced docked position and size apply even
      // when the caller asked to keep them.
      pos->flags = (pos->flags & ~(SWP_NOMOVE | SWP_NOSIZE)) | SWP_NOACTIVATE;
      return 0;
    }
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
      shell.TaskbarMouse(msg, {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)});
      return 0;
    case WM_TIMER:
      // Only kTipTimer drives the tooltip; other timer ids are ignored.
      if (wparam == kTipTimer) shell.TooltipTick();
      return 0;
    case WM_CLOSE:
      // WM_CLOSE is not passed to DefWindowProcA, so the taskbar ignores close requests.
      return 0;
    default:
      return DefWindowProcA(hwnd, msg, wparam, lparam);
  }
}

LRESULT TooltipProc(HWND hwnd, UINT msg, WPARAM wparam, LPARAM lparam) {
  if (msg == WM_PAINT) {
    detail::Current().shell().PaintTooltip(hwnd);
    return 0;
  }
  // The tooltip, like the taskbar, never takes activation on a click.
  if (msg == WM_MOUSEACTIVATE) return MA_NOACTIVATE;
  return DefWindowProcA(hwnd, msg, wparam, lparam);
}

void AddClass(ProcedureRegistry& procs, const char* name, WindowProcedure proc, UINT style,
              int background) {
  WindowClass wc;
  wc.name = name;
  // The procedure is registered first, and the class stores the value Register returns.
  wc.proc = procs.Register(std::move(proc));
  wc.style = style;
  wc.background_color_index = background;
  wc.cursor = static_cast<HCURSOR>(IDC_ARROW);
  procs.RegisterClass(wc);
}

}  // namespace

void Shell::Start() {
  ProcedureRegistry& procs = desktop_.procedures();
  // Both classes are registered even when the taskbar is off.
  AddClass(procs, "Shell_TrayWnd", TaskbarProc, CS_DBLCLKS, vb::COLOR_BTNFACE);
  AddClass(procs, "tooltips_class32", TooltipProc, 0, vb::COLOR_INFOBK);
  if (!desktop_.settings().taskbar) return;
  RECT r = DockedRect();
  taskbar_ = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "Shell_TrayWnd", "", WS_POPUP,
                             r.left, r.top, r.right - r.left, r.bottom - r.top, 0, 0, 0, nullptr);
  ShowWindow(taskbar_, SW_SHOWNA);
}

RECT Shell::DockedRect() const {
  RECT area = desktop_.ShellArea();
  int size = desktop_.settings().taskbar_size;
  switch (desktop_.settings().taskbar_edge) {
    case TaskbarEdge::kTop:
      // For example, a bottom edge with a shell area of {0,0,1280,1024} and size 40 docks at
      // {0,984,1280,1024}.
      return {area.left, area.top, area.right, area.top + size};
    case TaskbarEdge::kLeft:
      return {area.left, area.top, area.left + size, area.bottom};
    case TaskbarEdge::kRight:
      return {area.right - size, area.top, area.right, area.bottom};
    case TaskbarEdge::kBottom:
      break;
  }
  return {area.left, area.bottom - size, area.right, area.bottom};
}

std::vector<HWND> Shell::ButtonWindows() {
  WindowManager& windows = desktop_.windows();
  std::vector<HWND> result;
  for (HWND h : windows.top_level()) {
    Window* w = windows.Find(h);
    // Only created, live, visible, unowned top-level windows get buttons, and the shell's own
    // windows never do. A tool window gets one only when it also has WS_EX_APPWINDOW.
    if (!w || w->destroying || !w->created || h == taskbar_ || h == tooltip_) continue;
    if (!w->visible() || w->owner) continue;
    if ((w->ex_style & WS_EX_TOOLWINDOW) && !(w->ex_style & WS_EX_APPWINDOW)) continue;
    result.push_back(h);
  }
  // Sorting by handle value keeps the button order stable whatever the z order is.
  std::sort(result.begin(), result.end());
  return result;
}

void Shell::WindowsChanged() {
  // The Lookup check skips the taskbar when there is none or its handle is no longer live.
  if (taskbar_ && detail::Lookup(taskbar_)) InvalidateRect(taskbar_, nullptr, TRUE);
}

void Shell::ForgetWindow(HWND hwnd) {
  if (hwnd == taskbar_) taskbar_ = 0;
  if (hwnd == tooltip_) tooltip_ = 0;
  std::size_t before = icons_.size();
  std::erase_if(icons_, [&](const NotifyIcon& icon) { return icon.hwnd == hwnd; });
  // Only when icons were actually removed are the hover index reset, the tip hidden and the
  // taskbar redrawn.
  if (icons_.size() != before) {
    hover_icon_ = -1;
    HideTip();
    WindowsChanged();
  }
}

std::shared_ptr<vb::StdPicture> Shell::FindIcon(HICON icon) const {
  // An icon handle is a picture's handle; any live picture answers to it.
  return vb::FindPicture(icon);
}

namespace detail {

void ShellWindowsChanged() {
  Current().shell().WindowsChanged();
}

void ForgetWindow(HWND hwnd) {
  Desktop& desktop = Current();
  // The window's system menu is destroyed before the shell drops its references to the window.
  if (Window* w = desktop.windows().Find(hwnd); w && w->system_menu) {
    desktop.menus().Destroy(w->system_menu);
    w->system_menu = 0;
  }
  desktop.shell().ForgetWindow(hwnd);
}

}  // namespace detail

}  // namespace win

namespace win32 {

using win::detail::Current;
using win::detail::Lookup;

BOOL Shell_NotifyIconA(DWORD message, const NOTIFYICONDATAA* data) {
  // The call is rejected if cbSize is smaller than the structure or the window is unknown.
  if (!data || data->cbSize < sizeof(NOTIFYICONDATAA)) return FALSE;
  if (!Lookup(data->hWnd)) return FALSE;
  win::Shell& shell = Current().shell();
  auto& icons = shell.icons();
  // Icons are keyed by the (hWnd, uID) pair.
  auto it = std::find_if(icons.begin(), icons.end(), [&](const win::NotifyIcon& icon) {
    return icon.hwnd == data->hWnd && icon.id == data->uID;
  });
  auto apply = [&](win::NotifyIcon& icon) {
    if (data->uFlags & NIF_MESSAGE) icon.callback_message = data->uCallbackMessage;
    if (data->uFlags & NIF_ICON) icon.icon = data->hIcon;
    if (data->uFlags & NIF_TIP) {
      // The field holds the code page's bytes; the shell shows them as text.
      icon.tip =
          vb::FromAnsi(std::string_view(data->szTip, strnlen(data->szTip, sizeof(data->szTip))));
    }
    // Flags accumulate, so a later NIM_MODIFY without NIF_TIP keeps the earlier tip and its flag.
    icon.flags |= data->uFlags & (NIF_MESSAGE | NIF_ICON | NIF_TIP);
  };
  switch (message) {
    case NIM_ADD: {
      // Adding an icon whose pair already exists fails and changes nothing.
      if (it != icons.end()) return FALSE;
      win::NotifyIcon icon;
      icon.hwnd = data->hWnd;
      icon.id = data->uID;
      apply(icon);
      icons.push_back(icon);
      break;
    }
    case NIM_MODIFY:
      if (it == icons.end()) return FALSE;
      apply(*it);
      break;
    case NIM_DELETE:
      if (it == icons.end()) return FALSE;
      icons.erase(it);
      break;
    default:
      return FALSE;
  }
  shell.WindowsChanged();
  return TRUE;
}

HINSTANCE ShellExecuteA(HWND hwnd, const char* operation, const char* file, const char* parameters,
                        const char* directory, int show) {
  win::Desktop& desktop = Current();
  win::ShellExecuteRecord record;
  record.hwnd = hwnd;
  record.operation = operation ? operation : "";
  record.file = file ? file : "";
  record.parameters = parameters ? parameters : "";
  record.directory = directory ? directory : "";
  record.show = show;
  // A null or empty file is neither recorded nor logged.
  if (record.file.empty()) return 2;  // the platform's "file not found"
  desktop.shell().executed().push_back(record);
  // The log shows "open" for an empty operation, while the record keeps the empty string.
  desktop.Log("ShellExecute " +
              (record.operation.empty() ? std::string("open") : record.operation) + " \"" +
              record.file + "\"");
  return 42;
}

}  // namespace win32
