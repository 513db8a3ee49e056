# Every library is a system package (packages.txt). A program links only those that it calls.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(packages REQUIRED IMPORTED_TARGET
  bullet cpp-httplib egl fmt freetype2 glesv2 imgui libavcodec libavformat libavutil libcrypto libcurl
  libssl libswresample libswscale libzip luajit openal sdl2 stb zlib)
find_library(TINYGLTF tinygltf REQUIRED)
find_library(GIF gif REQUIRED)

add_library(third_party INTERFACE)
target_link_libraries(third_party INTERFACE PkgConfig::packages ${TINYGLTF} ${GIF} Threads::Threads)
target_compile_definitions(third_party INTERFACE
  GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_FORCE_XYZW_ONLY)
