# Targets are made of folders: a new file is picked up without touching the build.

function(collect_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# plumtide_library(<name> [QT] [FAST] FOLDERS <folder>... [USES <target>...] [PRIVATE <target>...])
#
# QT marks a library that includes Qt: its headers with Q_OBJECT go through moc. FAST marks one that every frame runs
# through, which is optimised even where the rest is not (see Compiler.cmake).
function(plumtide_library name)
  cmake_parse_arguments(arg "QT;FAST" "" "FOLDERS;USES;PRIVATE" ${ARGN})
  collect_sources(sources ${arg_FOLDERS})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE plumtide_headers ${arg_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC plumtide_headers ${arg_USES} PRIVATE ${arg_PRIVATE})
  set(fast "")
  if(arg_FAST)
    set(fast _FAST)
  endif()
  if(arg_QT)
    set_target_properties(${name} PROPERTIES AUTOMOC ON)
    target_compile_options(${name} PRIVATE ${PRECOMPILED_QT${fast}})
  else()
    target_compile_options(${name} PRIVATE ${PRECOMPILED_STANDARD${fast}})
  endif()
endfunction()

# plumtide_tests(<folder> [COST <seconds>] <target>...) builds tests/<folder> as the program <folder>_tests, slashes
# as underscores.
#
# COST is about how long one of its tests takes. CTest starts the costliest tests first, so that long ones do not
# begin at the end of a run; once a build folder has run its tests, it goes by the times that it measured.
function(plumtide_tests folder)
  cmake_parse_arguments(arg "" "COST" "" ${ARGN})
  collect_sources(sources ${folder})
  if(NOT sources)
    return()
  endif()
  string(REPLACE / _ name ${folder}_tests)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_main ${arg_UNPARSED_ARGUMENTS})
  target_compile_options(${name} PRIVATE ${PRECOMPILED_TESTS})
  target_link_options(${name} PRIVATE ${TEST_PROGRAM_LINK_OPTIONS})
  set(cost 0)
  if(DEFINED arg_COST)
    set(cost ${arg_COST})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 TEST_PREFIX ${folder}/
                       PROPERTIES TIMEOUT 600 COST ${cost})
endfunction()
