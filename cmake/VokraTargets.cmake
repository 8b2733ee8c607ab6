# Helpers that keep every subsystem's CMakeLists.txt to a line or two.
#
# vokra_library(NAME DEPS dep...) builds src/NAME/**/*.cpp (except ui/) into the
# static library vokra_NAME, with src/ as the include root.
function(vokra_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_SOURCE_DIR}/src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/${name}/ui/")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(vokra_${name} STATIC ${sources})
  target_include_directories(vokra_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(vokra_${name} PUBLIC ${ARG_DEPS})
endfunction()

# vokra_tests(NAME DEPS dep... [LABELS label...]) builds tests/NAME/*.cpp into
# NAME_tests and registers every GoogleTest case with ctest.
function(vokra_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${ARG_DEPS} vokra_testsupport
                        GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}_tests
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    DISCOVERY_TIMEOUT 300
    PROPERTIES LABELS "${name};${ARG_LABELS}")
endfunction()

# vokra_fuzz_target(NAME SOURCE src DEPS dep...) builds a fuzz entry point.
# Without libFuzzer it links a replay driver; either way ctest replays the
# checked-in corpus tests/fuzz/corpus/NAME/ through it once.
function(vokra_fuzz_target name)
  cmake_parse_arguments(ARG "" "SOURCE" "DEPS" ${ARGN})
  add_executable(fuzz_${name} ${ARG_SOURCE})
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPS})
  set(corpus ${CMAKE_SOURCE_DIR}/tests/fuzz/corpus/${name})
  if(VOKRA_LIBFUZZER)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    add_test(NAME fuzz_replay_${name} COMMAND fuzz_${name} -runs=0 ${corpus})
  else()
    target_sources(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
    add_test(NAME fuzz_replay_${name} COMMAND fuzz_${name} ${corpus})
  endif()
  set_tests_properties(fuzz_replay_${name} PROPERTIES LABELS "fuzz")
endfunction()
