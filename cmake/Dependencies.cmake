find_package(PkgConfig REQUIRED)

pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(LIBAV REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)

find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd)
  find_library(${lib}_LIBRARY ${lib} REQUIRED)
  add_library(RecastNavigation::${lib} UNKNOWN IMPORTED)
  set_target_properties(RecastNavigation::${lib} PROPERTIES
    IMPORTED_LOCATION "${${lib}_LIBRARY}" INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(Freetype REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(CLI11 REQUIRED)
find_package(glm REQUIRED)
find_package(Threads REQUIRED)
# Model files (glTF 2.0): Debian's libassimp-dev ships a CMake config with the target assimp::assimp.
find_package(assimp REQUIRED CONFIG)

set(HC_ENGINE_LIBS
  PkgConfig::BULLET RecastNavigation::Recast RecastNavigation::Detour RecastNavigation::DetourCrowd
  SDL2::SDL2 SDL2_mixer::SDL2_mixer SDL2_ttf::SDL2_ttf PkgConfig::EPOXY PkgConfig::STB PkgConfig::LIBAV Freetype::Freetype
  nlohmann_json::nlohmann_json SQLite::SQLite3 spdlog::spdlog fmt::fmt glm::glm Threads::Threads assimp::assimp)
