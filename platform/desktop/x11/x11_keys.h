#pragma once

#include <X11/Xlib.h>

#include "platform/win/win_types.h"

namespace desktop::x11 {

// The platform's virtual key for an X key symbol (taken without modifiers), or 0.
win32::UINT VirtualKeyOf(KeySym symbol);

}  // namespace desktop::x11
