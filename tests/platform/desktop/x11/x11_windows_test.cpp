// What the X server holds for the platform's windows: unmanaged windows in the platform's
// stacking, shapes from window regions, opacity from layered windows, minimised windows
// unmapped, keyboard focus on the active window, the pointer grabbed with the capture, and
// the window manager's work area with the taskbar docked inside it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/x11/x11_presenter.h"
#include "platform/gfx/gdi.h"
#include "platform/win/input.h"
#include "platform/win/procedures.h"
#include "platform/win/user32.h"
#include "platform/win/window_manager.h"

// Last: Xlib's macros (None, True, False) would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace {

using namespace win32;

// A presenter on the test's display and a desktop of its size, with a plain window class.
class X11Windows : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    presenter = desktop::x11::X11Presenter::Open(nullptr, &error);
    ASSERT_TRUE(presenter) << error;
    desktop = std::make_unique<desktop::HeadlessDesktop>(presenter->Fit({}));
    presenter->Attach(*desktop);
    WNDCLASSA wc{};
    wc.lpszClassName = "Plain";
    wc.lpfnWndProc = desktop->desktop().procedures().default_procedure();
    RegisterClassA(&wc);
  }
  void TearDown() override {
    if (presenter) presenter->Detach();
  }

  HWND Make(DWORD ex_style, int x, int y, int w, int h) {
    return CreateWindowExA(ex_style, "Plain", "w", WS_POPUP | WS_VISIBLE, x, y, w, h, 0, 0, 0,
                           nullptr);
  }
  ::Display* display() { return presenter->display(); }
  ::Window X(HWND hwnd) { return presenter->XWindowOf(hwnd); }

  // Our X windows from the bottom of the stack up.
  std::vector<::Window> Stacking() {
    ::Window root = None, parent = None, *children = nullptr;
    unsigned count = 0;
    XQueryTree(display(), DefaultRootWindow(display()), &root, &parent, &children, &count);
    std::vector<::Window> ours;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      if (XGetWindowAttributes(display(), children[i], &a) && a.map_state == IsViewable) {
        ours.push_back(children[i]);
      }
    }
    if (children) XFree(children);
    return ours;
  }

  std::unique_ptr<desktop::x11::X11Presenter> presenter;
  std::unique_ptr<desktop::HeadlessDesktop> desktop;
};

TEST_F(X11Windows, StackingShapeOpacityAndMinimisedFollowThePlatform) {
  HWND back = Make(0, 50, 50, 200, 150);
  HWND top = Make(WS_EX_TOPMOST | WS_EX_LAYERED, 100, 80, 120, 90);
  HWND front = Make(0, 150, 100, 200, 150);
  SetLayeredWindowAttributes(top, 0, 128, LWA_ALPHA);
  SetWindowRgn(top, CreateRectRgn(10, 0, 110, 90), TRUE);
  presenter->Flush();
  HWND taskbar = FindWindowA("Shell_TrayWnd", nullptr);
  ASSERT_TRUE(X(back) && X(top) && X(front) && X(taskbar));
  XWindowAttributes a;
  ASSERT_TRUE(XGetWindowAttributes(display(), X(front), &a));
  EXPECT_TRUE(a.override_redirect);
  EXPECT_EQ(a.x, 150);
  EXPECT_EQ(a.width, 200);
  // Topmost windows in front of the others, each band in the platform's order.
  std::vector<::Window> order = Stacking();
  auto at = [&](HWND h) { return std::find(order.begin(), order.end(), X(h)) - order.begin(); };
  EXPECT_LT(at(back), at(front));
  EXPECT_LT(at(front), at(top));
  EXPECT_LT(at(front), at(taskbar));
  SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  presenter->Flush();
  order = Stacking();
  EXPECT_LT(at(front), at(back));
  EXPECT_LT(at(back), at(top));

  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(display(), X(top), ShapeBounding, &count, &ordering);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(rects[0].x, 10);
  EXPECT_EQ(rects[0].width, 100);
  EXPECT_EQ(rects[0].height, 90);
  XFree(rects);

  Atom opacity = XInternAtom(display(), "_NET_WM_WINDOW_OPACITY", False);
  auto read_opacity = [&](::Window w) -> long {
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display(), w, opacity, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after,
                       &data);
    // Xlib hands 32-bit items over as longs, sign-extended.
    long value =
        n == 1 ? static_cast<long>(*reinterpret_cast<unsigned long*>(data) & 0xFFFFFFFFul) : -1;
    if (data) XFree(data);
    return value;
  };
  EXPECT_EQ(read_opacity(X(top)), 128L * 0x01010101L);
  EXPECT_EQ(read_opacity(X(front)), -1);  // opaque: no property
  SetLayeredWindowAttributes(top, 0, 255, LWA_ALPHA);
  presenter->Flush();
  EXPECT_EQ(read_opacity(X(top)), -1);

  ShowWindow(front, SW_MINIMIZE);
  presenter->Flush();
  ASSERT_TRUE(XGetWindowAttributes(display(), X(front), &a));
  EXPECT_EQ(a.map_state, IsUnmapped);
  ::Window gone = X(back);
  DestroyWindow(back);
  presenter->Flush();
  EXPECT_EQ(X(back), 0u);
  order = Stacking();
  EXPECT_EQ(std::find(order.begin(), order.end(), gone), order.end());
}

TEST_F(X11Windows, FocusFollowsActivationAndThePointerIsGrabbedWithTheCapture) {
  HWND a = Make(0, 50, 50, 200, 150);
  HWND b = Make(0, 300, 50, 200, 150);
  SetActiveWindow(b);
  presenter->Flush();
  ::Window focus = None;
  int revert = 0;
  XGetInputFocus(display(), &focus, &revert);
  EXPECT_EQ(focus, X(b));
  SetActiveWindow(a);
  presenter->Flush();
  XGetInputFocus(display(), &focus, &revert);
  EXPECT_EQ(focus, X(a));

  // Another client cannot take the pointer while the platform holds the capture.
  ::Display* other = XOpenDisplay(nullptr);
  ASSERT_TRUE(other);
  auto try_grab = [&] {
    int result = XGrabPointer(other, DefaultRootWindow(other), False, ButtonPressMask,
                              GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    if (result == GrabSuccess) XUngrabPointer(other, CurrentTime);
    XSync(other, False);
    return result;
  };
  SetCapture(a);
  presenter->Flush();
  EXPECT_EQ(try_grab(), AlreadyGrabbed);
  ReleaseCapture();
  presenter->Flush();
  EXPECT_EQ(try_grab(), GrabSuccess);
  XCloseDisplay(other);
}

TEST(X11WorkArea, TheWindowManagersWorkAreaHoldsTheTaskbar) {
  std::string error;
  std::unique_ptr<desktop::x11::X11Presenter> probe =
      desktop::x11::X11Presenter::Open(nullptr, &error);
  ASSERT_TRUE(probe) << error;
  ::Display* d = probe->display();
  // What a window manager with a 24-pixel panel along the top reports.
  Atom workarea = XInternAtom(d, "_NET_WORKAREA", False);
  long area[4] = {0, 24, 1024, 676};
  XChangeProperty(d, DefaultRootWindow(d), workarea, XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(area), 4);
  XSync(d, False);
  win::DesktopSettings asked;
  asked.taskbar_size = 30;
  win::DesktopSettings settings = probe->Fit(asked);
  XDeleteProperty(d, DefaultRootWindow(d), workarea);
  XSync(d, False);
  ASSERT_TRUE(settings.outside_work_area);
  desktop::HeadlessDesktop screen(settings);
  RECT work = screen.desktop().WorkArea();
  EXPECT_EQ(work.top, 24);
  EXPECT_EQ(work.bottom, 700 - 30);
  RECT bar;
  GetWindowRect(FindWindowA("Shell_TrayWnd", nullptr), &bar);
  EXPECT_EQ(bar.top, 700 - 30);
  EXPECT_EQ(bar.bottom, 700);
  // Without a window manager's word the whole screen is the platform's.
  EXPECT_FALSE(probe->Fit(asked).outside_work_area);
}

}  // namespace
