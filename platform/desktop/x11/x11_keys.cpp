/*
 * Maps an X key symbol to the platform's virtual key code, or 0 when there is none; the presenter
 * queues no key injection for 0. Letters of either case map to the uppercase character, so XK_b
 * gives 'B'. Digits, F1–F24 and keypad digits map onto consecutive runs, so XK_F3 gives 0x72 and
 * XK_KP_7 gives 0x67. Left and right modifier variants fold into one code each, and Alt and Meta
 * both give VK_MENU. The presenter passes the symbol at index 0, so shifted symbols of a key are
 * never looked up here.
 */
#include "platform/desktop/x11/x11_keys.h"

#include <X11/keysym.h>

#include "platform/win/messages.h"

namespace desktop::x11 {

using namespace win32;

UINT VirtualKeyOf(KeySym s) {
  if (s >= XK_a && s <= XK_z) return static_cast<UINT>('A' + (s - XK_a));
  if (s >= XK_A && s <= XK_Z) return static_cast<UINT>('A' + (s - XK_A));
  if (s >= XK_0 && s <= XK_9) return static_cast<UINT>('0' + (s - XK_0));
  if (s >= XK_F1 && s <= XK_F24) return static_cast<UINT>(0x70 + (s - XK_F1));
  if (s >= XK_KP_0 && s <= XK_KP_9) return static_cast<UINT>(0x60 + (s - XK_KP_0));
  switch (s) {
    case XK_BackSpace:
      return VK_BACK;
    case XK_Tab:
    // XK_ISO_Left_Tab is the symbol Shift+Tab commonly yields, so it still counts as Tab.
    case XK_ISO_Left_Tab:
      return VK_TAB;
    case XK_Return:
    case XK_KP_Enter:
      return VK_RETURN;
    case XK_Shift_L:
    case XK_Shift_R:
      return VK_SHIFT;
    case XK_Control_L:
    case XK_Control_R:
      return VK_CONTROL;
    case XK_Alt_L:
    case XK_Alt_R:
    case XK_Meta_L:
    case XK_Meta_R:
      return VK_MENU;
    case XK_Pause:
      return 0x13;
    case XK_Caps_Lock:
      return 0x14;
    case XK_Escape:
      return VK_ESCAPE;
    case XK_space:
      return VK_SPACE;
    case XK_Prior:
      return 0x21;
    case XK_Next:
      return 0x22;
    case XK_End:
      return 0x23;
    case XK_Home:
      return 0x24;
    case XK_Left:
      return VK_LEFT;
    case XK_Up:
      return VK_UP;
    case XK_Right:
      return VK_RIGHT;
    case XK_Down:
      return VK_DOWN;
    case XK_Insert:
      return 0x2D;
    case XK_Delete:
      return VK_DELETE;
    case XK_Super_L:
      return 0x5B;
    case XK_Super_R:
      return 0x5C;
    case XK_Menu:
      return 0x5D;
    case XK_KP_Multiply:
      return 0x6A;
    case XK_KP_Add:
      return 0x6B;
    case XK_KP_Subtract:
      return 0x6D;
    case XK_KP_Decimal:
      return 0x6E;
    case XK_KP_Divide:
      return 0x6F;
    case XK_Num_Lock:
      return 0x90;
    case XK_Scroll_Lock:
      return 0x91;
    // Punctuation keys are matched by their own symbol, without any modifier applied.
    case XK_semicolon:
      return 0xBA;
    case XK_equal:
      return 0xBB;
    case XK_comma:
      return 0xBC;
    case XK_minus:
      return 0xBD;
    case XK_period:
      return 0xBE;
    case XK_slash:
      return 0xBF;
    case XK_grave:
      return 0xC0;
    case XK_bracketleft:
      return 0xDB;
    case XK_backslash:
      return 0xDC;
    case XK_bracketright:
      return 0xDD;
    case XK_apostrophe:
      return 0xDE;
    // Any other symbol, including NoSymbol, gives 0.
    default:
      return 0;
  }
}

}  // namespace desktop::x11
