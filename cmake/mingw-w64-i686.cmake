# Cross build for 32-bit Windows with mingw-w64 (posix thread model), run under
# Wine's 32-bit side (wine32).

set(CMAKE_SYSTEM_PROCESSOR x86)
set(VRN3_MINGW_TRIPLE i686-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/Vrn3MingwToolchain.cmake)
