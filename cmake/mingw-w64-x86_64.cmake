# Cross build for 64-bit Windows with mingw-w64 (posix thread model), run under Wine.

set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VRN3_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/Vrn3MingwToolchain.cmake)
