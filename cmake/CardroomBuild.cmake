# Shared build rules: warnings as errors, the linker, sanitizers and the
# helpers that every folder's CMakeLists uses.

find_program(CARDROOM_CCACHE ccache)
if(CARDROOM_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CARDROOM_CCACHE})
endif()

find_program(CARDROOM_MOLD mold)
if(CARDROOM_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(CARDROOM_SANITIZE)
  add_compile_options(-fsanitize=${CARDROOM_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${CARDROOM_SANITIZE})
endif()

set(CARDROOM_WARNINGS -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  list(APPEND CARDROOM_WARNINGS -Wno-unused-private-field)
endif()

# cardroom_library(NAME SOURCES... [DEPS targets...])
# One static library per source folder; DEPS are PUBLIC so that includes
# point one way and the build refuses anything else.
function(cardroom_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${CARDROOM_WARNINGS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# cardroom_qt_pch(TARGET): the few Qt Quick classes that most files include.
function(cardroom_qt_pch target)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/engine/QtPch.h)
endfunction()

# cardroom_test(NAME SOURCES... [DEPS targets...] [LABELS ...])
# A GoogleTest executable registered with CTest; tests run without a display.
function(cardroom_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${CARDROOM_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock)
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  # The test main sets the offscreen platform and the asset folder itself.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
