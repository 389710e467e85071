// Prints where Windows has put the top-level window titled TITLE, in screen
// pixels, as "frame X Y WIDTH HEIGHT client X Y WIDTH HEIGHT"; ends with 1
// when there is no such window. The scenarios under Wine ask it, since X11
// sees only what Wine and the window manager made of the window: Windows'
// frame is replaced by the window manager's. Usage: win32_window TITLE
#include <windows.h>

#include <cstdio>

int main(int argc, char* argv[]) {
  const HWND window = argc == 2 ? FindWindowA(nullptr, argv[1]) : nullptr;
  if (!window) return 1;
  RECT frame{}, client{};
  POINT origin{};
  if (!GetWindowRect(window, &frame) || !GetClientRect(window, &client) ||
      !ClientToScreen(window, &origin)) {
    return 1;
  }
  std::printf("frame %ld %ld %ld %ld client %ld %ld %ld %ld\n", frame.left, frame.top,
              frame.right - frame.left, frame.bottom - frame.top, origin.x, origin.y, client.right,
              client.bottom);
  return 0;
}
