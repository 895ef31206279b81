set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# The rules count on integers that wrap and on floats rounded at every step.
add_compile_options(-fwrapv -ffp-contract=off)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
add_compile_definitions(_GLIBCXX_ASSERTIONS ZELK_DEVELOPMENT=$<BOOL:${ZELK_DEVELOPMENT}>)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 raises these inside the standard library's own strings, vectors and optionals when it optimises.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
                        -Wno-stringop-overread)
    add_compile_options(-fpch-preprocess)
else()
    # GCC is the compiler whose warnings the code is held to.
    add_compile_options(-Wno-error)
endif()

if(ZELK_SANITIZE)
    # Loaded before the C library, so its `dlclose` is the one that every library calls.
    add_library(leak-check SHARED ${CMAKE_CURRENT_LIST_DIR}/sanitize/LeakCheck.cpp)
    link_libraries(leak-check)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let several checkouts share one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Every .cpp file below the given folders of the current directory.
function(zelk_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Replaces a list of sources by one generated file for each folder, which includes them all. They share most of their
# headers, so this compiles about four times as fast. In return, file-local names must differ within a folder.
function(zelk_join_by_folder list)
    if(NOT ZELK_JOIN_SOURCES)
        return()
    endif()
    foreach(source IN LISTS ${list})
        cmake_path(RELATIVE_PATH source)
        cmake_path(GET source PARENT_PATH folder)
        list(APPEND folders ${folder})
        string(APPEND includes_${folder} "#include \"${source}\"\n")
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        file(CONFIGURE OUTPUT joined/${folder}.cpp CONTENT "${includes_${folder}}")
        list(APPEND joined ${CMAKE_CURRENT_BINARY_DIR}/joined/${folder}.cpp)
    endforeach()
    set(${list} ${joined} PARENT_SCOPE)
endfunction()

# Precompiles the library headers that nearly every file includes, and any others given.
function(zelk_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map> <memory> <numeric>
        <optional> <ranges> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set>
        <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()
