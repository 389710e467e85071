# 32-bit Windows from Debian's MinGW-w64 cross compilers, against the Qt for
# Windows that tools/setup-windows-qt builds into the user's cache; programs
# run under 32-bit Wine. The posix thread model gives the complete C++ thread
# library. The compiler's run-time is linked as DLLs, as Qt's DLLs link it,
# so that the program and Qt share one C++ run-time and its exceptions.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR X86)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(qt_cache $ENV{XDG_CACHE_HOME})
else()
  set(qt_cache $ENV{HOME}/.cache)
endif()
set(PROJECT1_WINDOWS_QT ${qt_cache}/project1/qt-windows/i686-w64-mingw32
  CACHE PATH "Qt for Windows, as tools/setup-windows-qt installs it")
if(NOT EXISTS ${PROJECT1_WINDOWS_QT}/.complete)
  message(FATAL_ERROR "No Qt for Windows in ${PROJECT1_WINDOWS_QT}: run tools/setup windows")
endif()
# Qt's tools (moc, rcc, uic) are the host's, of the same version.
set(QT_HOST_PATH /usr)
set(Qt6HostInfo_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32 ${PROJECT1_WINDOWS_QT})
set(CMAKE_PREFIX_PATH ${PROJECT1_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs run under Wine, in a prefix of the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${CMAKE_CURRENT_LIST_DIR}/wine-in-prefix ${CMAKE_BINARY_DIR}/wineprefix)

# Boost's headers suit every target but sit in /usr/include beside the host's
# C library, which must stay out of this target's search path: the compiler
# sees them through a folder that holds Boost alone.
set(Boost_INCLUDE_DIR ${CMAKE_BINARY_DIR}/boost-only)
file(MAKE_DIRECTORY ${Boost_INCLUDE_DIR})
file(CREATE_LINK /usr/include/boost ${Boost_INCLUDE_DIR}/boost SYMBOLIC)
