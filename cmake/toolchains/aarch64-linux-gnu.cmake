# Cross-building for arm64 panels with Debian's cross toolchain
# (crossbuild-essential-arm64) and its multiarch arm64 libraries, Qt 6's
# among them (scripts/arm64-build.sh sets it all up).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Debian's multiarch folder, which GNUInstallDirs gives native builds only.
set(CMAKE_INSTALL_LIBDIR lib/aarch64-linux-gnu CACHE PATH "")
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "")

# Libraries, headers and CMake packages come from the multiarch folders
# of the architecture (lib/aarch64-linux-gnu), programs such as moc and
# rcc from the build machine: Qt's own CMake packages for those are the
# build machine's Qt (qt6-base-dev of its architecture).
set(QT_HOST_PATH /usr CACHE PATH "")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH "")

# Tests and the build's own helper runs under qemu's user emulation.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
# The Debian package's architecture.
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
