# What every target is compiled with, and where the results go.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers -Werror
                    -fno-semantic-interposition)
# g++ 12 takes std::string's own copies for overlapping ones at -O3, a false positive of its
# restrict check that comes and goes with inlining.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

# Linked for a quick start, which loads two dozen libraries: each binds all its symbols once as it loads
# (no lazy-binding trampolines later, and a read-only GOT), relative relocations packed, unused
# sections and libraries left out.
include(CheckLinkerFlag)
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(LINKER:-O1 LINKER:--as-needed LINKER:--gc-sections LINKER:-z,now)
check_linker_flag(CXX LINKER:-z,pack-relative-relocs QUILLORY_PACKED_RELOCATIONS)
if(QUILLORY_PACKED_RELOCATIONS)
    add_link_options(LINKER:-z,pack-relative-relocs)
endif()

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

if(QUILLORY_SANITIZE)
    set(sanitizers -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all)
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
    add_link_options(${sanitizers})
endif()
if(QUILLORY_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# An installed target in `directory` finds the platform library in the installation's library folder.
function(quillory_install_rpath target directory)
    set(path ${CMAKE_INSTALL_LIBDIR})
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${directory})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${path}")
endfunction()
