# 64-bit Windows from Debian's MinGW-w64 cross compilers; programs run under
# Wine. The posix thread model gives the complete C++ thread library, and
# static linking leaves no compiler run-time DLLs to ship beside a program.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Programs run under Wine, in a prefix of the build's own.
set(CMAKE_CROSSCOMPILING_EMULATOR
  ${CMAKE_CURRENT_LIST_DIR}/wine64-in-prefix ${CMAKE_BINARY_DIR}/wineprefix)

# Boost's headers suit every target but sit in /usr/include beside the host's
# C library, which must stay out of this target's search path: the compiler
# sees them through a folder that holds Boost alone.
set(Boost_INCLUDE_DIR ${CMAKE_BINARY_DIR}/boost-only)
file(MAKE_DIRECTORY ${Boost_INCLUDE_DIR})
file(CREATE_LINK /usr/include/boost ${Boost_INCLUDE_DIR}/boost SYMBOLIC)
