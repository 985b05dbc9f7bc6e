# What every target of the project is built with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_AUTOMOC ON)
# The moc of Qt 5 cannot parse <concepts>, and has no need of it.
set(CMAKE_AUTOMOC_MOC_OPTIONS -D_GLIBCXX_CONCEPTS)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# Records are filled by designated initializers that leave the other fields at their defaults.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

if(VORLANE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    # The standard library comes first, or mold takes its templates from whichever member of an archive has them too.
    add_link_options(-fuse-ld=mold -lstdc++)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER env "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}" CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${CCACHE_PROGRAM}")
endif()

# The precompiled header is built once. Targets that reuse it must be compiled with the same definitions.
add_library(Precompiled OBJECT "${CMAKE_CURRENT_LIST_DIR}/Precompiled.cpp")
target_link_libraries(Precompiled PUBLIC Qt5::Widgets)
target_precompile_headers(Precompiled PRIVATE <QtWidgets> <algorithm> <array> <atomic> <chrono> <condition_variable>
    <functional> <map> <memory> <mutex> <optional> <set> <shared_mutex> <span> <string> <thread> <variant> <vector>)

# vorlane_library(<name> STATIC|SHARED <folder> [EXCEPT <file>...]) makes a library of all the sources below a folder.
function(vorlane_library name kind folder)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" EXCEPT)
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${folder}/*.cpp" "${folder}/*.h")
    list(REMOVE_ITEM sources ${arg_EXCEPT})
    # AUTOMOC runs again when a CMake file changes, but not when the glob finds a new source. So this one lists them.
    file(CONFIGURE OUTPUT ${name}Sources.cmake CONTENT "# ${sources}\n")
    include("${CMAKE_CURRENT_BINARY_DIR}/${name}Sources.cmake")
    add_library(${name} ${kind} ${sources} "${PROJECT_SOURCE_DIR}/cmake/Precompiled.cpp")
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
    target_link_libraries(${name} PUBLIC Qt5::Widgets)
    target_precompile_headers(${name} REUSE_FROM Precompiled)

    # Automoc does not notice a new source by itself.
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/timestamp")
endfunction()
