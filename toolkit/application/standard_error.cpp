#include "toolkit/application/standard_error.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

// Windows' C libraries reopen standard error on the console's output. Wine's
// refuses to reopen a stream that was given no descriptor at start (it marks
// it with -2); there, attaching has made the console's output the process's
// standard error handle, on which descriptor 2 is made and given back to the
// stream. (Where there is no such handle, the C library makes no descriptor.)
void ReachTheStartingConsole() {
  const HANDLE given = GetStdHandle(STD_ERROR_HANDLE);
  if ((given != nullptr && given != INVALID_HANDLE_VALUE) ||
      !AttachConsole(ATTACH_PARENT_PROCESS)) {
    return;
  }
  if (std::freopen("CONOUT$", "w", stderr)) return;
  const int fd =
      _open_osfhandle(reinterpret_cast<intptr_t>(GetStdHandle(STD_ERROR_HANDLE)), _O_TEXT);
  if (fd < 0) return;
  if (fd != 2) {
    _dup2(fd, 2);
    _close(fd);
  }
#if defined(__MINGW32__) && !defined(_UCRT)
  stderr->_file = 2;
#endif
}
#else
void ReachTheStartingConsole() {}
#endif
