# Compiler, linker and cache settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_DEBUG "")
set(CMAKE_CXX_FLAGS_RELEASE "")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Thin archives only name their objects, so a one-file change does not rewrite a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

set(PLUMTIDE_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")

set(code_flags -fPIC -pthread)
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  list(APPEND code_flags -O2 -DNDEBUG)
else()
  list(APPEND code_flags -O0 -gline-tables-only -D_GLIBCXX_ASSERTIONS)
  add_compile_options(-Werror)
endif()
if(PLUMTIDE_SANITIZERS)
  list(APPEND code_flags -fsanitize=${PLUMTIDE_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PLUMTIDE_SANITIZERS})
endif()
# A test program starts once for each of its tests. Linked at a fixed address it needs next to none of the millions of
# relocations that the loader would otherwise apply at every start, which took the journeys' program a tenth of a
# second each time. Only the address sanitizer's build, whose tests CI runs, links them so.
set(TEST_PROGRAM_LINK_OPTIONS "")
if(PLUMTIDE_SANITIZERS MATCHES "address")
  set(TEST_PROGRAM_LINK_OPTIONS -no-pie)
endif()
if(PLUMTIDE_SANITIZERS MATCHES "undefined")
  # ASan finds what these four would, and they double the time that a file takes to compile.
  list(APPEND code_flags -fno-sanitize=vptr,function,alignment,pointer-overflow)
endif()
add_compile_options(${code_flags} -Wall -Wextra -Wno-missing-field-initializers -fdebug-compilation-dir=.)
# libstdc++ 12 trips this warning inside its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_compile_definitions(QT_NO_KEYWORDS)
add_link_options(-fuse-ld=mold -pthread)

# Paths are made relative to the checkout, so that several work trees share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Precompiles cmake/Precompiled.h with the given defines and stores the flags that use it in `result`.
#
# A precompiled header records its own path, so one inside the build folder would stop work trees from sharing
# ccache entries. It therefore lives in the user's cache folder, under a key made of all that it depends on.
function(precompile_header result)
  set(source ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  set(flags -std=c++20 ${code_flags} ${ARGN})
  string(SHA1 key "${CMAKE_CXX_COMPILER_VERSION} ${flags} ${text}")
  if(DEFINED ENV{HOME})
    set(folder $ENV{HOME}/.cache/plumtide-build/${key})
  else()
    set(folder ${PROJECT_BINARY_DIR}/precompiled/${key})
  endif()
  set(pch ${folder}/Precompiled.h.pch)

  file(LOCK ${folder} DIRECTORY GUARD FUNCTION)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -include-pch ${pch} -fsyntax-only -x c++ /dev/null
                  RESULT_VARIABLE unusable OUTPUT_QUIET ERROR_QUIET)
  if(unusable)
    file(WRITE ${folder}/Precompiled.h "${text}")
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -fpch-instantiate-templates -Xclang -fno-pch-timestamp
                            -x c++-header ${folder}/Precompiled.h -o ${pch} COMMAND_ERROR_IS_FATAL ANY)
    file(SHA1 ${pch} sum)
    file(WRITE ${pch}.sum ${sum})
  endif()
  # scripts/tidy makes its own from the same header and flags, for a clang-tidy that cannot read this compiler's.
  if(NOT EXISTS ${folder}/flags)
    list(JOIN flags "\n" lines)
    file(WRITE ${folder}/flags "${lines}\n")
  endif()
  set(${result} ${ARGN} "SHELL:-Xclang -include-pch -Xclang ${pch}" PARENT_SCOPE)
endfunction()

precompile_header(PRECOMPILED_STANDARD)
precompile_header(PRECOMPILED_TESTS -DPRECOMPILE_TESTS -DGTEST_HAS_PTHREAD=1)
set(qt_headers /usr/include/${CMAKE_LIBRARY_ARCHITECTURE}/qt6)
precompile_header(PRECOMPILED_QT -DPRECOMPILE_QT -DQT_NO_KEYWORDS -isystem${qt_headers})

# The platform's code runs under every test, many times a frame, and unoptimised with the sanitizers it took most of
# a journey's time. Builds that leave the rest unoptimised compile it at -O1, which the sanitizers' reports read as
# well; libraries marked FAST take these in place of the two above.
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(PRECOMPILED_STANDARD_FAST ${PRECOMPILED_STANDARD})
  set(PRECOMPILED_QT_FAST ${PRECOMPILED_QT})
else()
  precompile_header(PRECOMPILED_STANDARD_FAST -O1)
  precompile_header(PRECOMPILED_QT_FAST -O1 -DPRECOMPILE_QT -DQT_NO_KEYWORDS -isystem${qt_headers})
endif()
