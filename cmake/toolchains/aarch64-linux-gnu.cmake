# Builds for a phone's 64-bit ARM Debian from an amd64 one: Debian's cross compiler and the arm64
# libraries installed beside the build machine's (multi-arch), with the tests run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# pkg-config reads the arm64 libraries' files, never the build machine's.
set(ENV{PKG_CONFIG_LIBDIR} "/usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
find_program(MODCATALOG_QEMU_AARCH64 qemu-aarch64-static qemu-aarch64 REQUIRED)
# The arm64 programs find their loader and libraries in Debian's multi-arch folders.
set(CMAKE_CROSSCOMPILING_EMULATOR "${MODCATALOG_QEMU_AARCH64};-L;/")
