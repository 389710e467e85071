#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <QString>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <cwctype>
#include <string_view>

#include "toolkit/report/log_file.h"

using namespace Qt::StringLiterals;

namespace {

// Windows takes these names, in any case, with any extension, trailing blanks
// or colon, in any folder, for its devices; and a path in the namespace of
// devices or of raw names (beginning "\\.\", "\\?\" or "\??\", either slash)
// names a device or a pipe as readily as a file. Opening one would
// reach the device, a serial port or the console, before the handle could be
// asked what it is, so these are refused by name.
bool NamesADevice(std::wstring_view path) {
  std::wstring start(path.substr(0, 4));
  std::replace(start.begin(), start.end(), L'/', L'\\');
  if (start == L"\\\\.\\" || start == L"\\\\?\\" || start == L"\\??\\") return true;
  std::wstring_view name = path.substr(path.find_last_of(L"\\/") + 1);
  if (name.ends_with(L':')) name.remove_suffix(1);
  name = name.substr(name.find_last_of(L':') + 1);  // past a drive, as in C:NUL
  name = name.substr(0, name.find(L'.'));
  while (name.ends_with(L' ')) name.remove_suffix(1);
  std::wstring upper(name);
  for (wchar_t& c : upper) c = static_cast<wchar_t>(std::towupper(c));
  static constexpr std::array<std::wstring_view, 6> kDevices = {L"CON", L"PRN",    L"AUX",
                                                                L"NUL", L"CONIN$", L"CONOUT$"};
  for (const std::wstring_view device : kDevices) {
    if (upper == device) return true;
  }
  // COM0 to COM9 and LPT0 to LPT9, and with a superscript 1, 2 or 3.
  return upper.size() == 4 && (upper.starts_with(L"COM") || upper.starts_with(L"LPT")) &&
         (std::iswdigit(upper[3]) || upper[3] == L'\u00B9' || upper[3] == L'\u00B2' ||
          upper[3] == L'\u00B3');
}

// The system's own words for `error`, as one line without its full stop.
std::string Words(DWORD error) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  QString words =
      length ? QString::fromWCharArray(text, int(length)).simplified() : u"error %1"_s.arg(error);
  LocalFree(text);
  if (words.endsWith(u'.')) words.chop(1);
  return words.toLocal8Bit().toStdString();
}

}  // namespace

// The log is opened with Windows' own call, which can refuse to follow a
// reparse point (a symbolic link or junction) in the last place of the path,
// and is then asked what it opened: only a file on a disk is kept. Made
// without a security descriptor of its own, a new log takes its folder's
// default permissions, which in a folder of the user's give the user alone
// (and the system's administrators) access: Windows' counterpart of mode
// 0600. The handle is not inheritable.
LogFile OpenLogFile(const std::string& path) {
  const std::wstring name = QString::fromLocal8Bit(path).toStdWString();
  if (NamesADevice(name)) return {-1, "the name of a device, not of a regular file"};
  const HANDLE file =
      CreateFileW(name.c_str(), FILE_APPEND_DATA | FILE_READ_ATTRIBUTES,
                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {-1, Words(GetLastError())};
  FILE_ATTRIBUTE_TAG_INFO tag{};
  std::string refusal;
  if (GetFileType(file) != FILE_TYPE_DISK) {
    refusal = "not a regular file";
  } else if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag)) {
    refusal = Words(GetLastError());
  } else if (tag.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
    refusal = "a link, not a regular file";
  }
  if (!refusal.empty()) {
    CloseHandle(file);
    return {-1, refusal};
  }
  // Binary: the record's bytes as they are, not a text file's CR LF.
  const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_APPEND | _O_BINARY);
  if (fd < 0) {
    CloseHandle(file);
    return {-1, std::strerror(errno)};
  }
  return {fd, {}};
}
