# 32-bit x86 Linux with the host's multilib g++: a target without a native
# 128-bit integer, where the core's wide arithmetic must still be exact.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(CMAKE_C_COMPILER gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_C_FLAGS_INIT -m32)
set(CMAKE_CXX_FLAGS_INIT -m32)

# The tests run under user-mode emulation: kernels built without 32-bit
# support, as on the build and CI machines, cannot start them natively, and
# one way everywhere keeps the results alike.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-i386)
