# What a build costs: debug information, the optimisation of test code, the
# precompiled test headers and the linker. docs/build.md has the figures;
# scripts/ci-cost.sh measures them.

# "lines" keeps only line tables (-gline-tables-only, GCC's -g1): stack traces
# and sanitizer reports still name file and line, and code generation costs
# far less than with full debug information.
set(QV_DEBUG_INFO "full" CACHE STRING "Debug information: full (-g) or lines (line tables only)")
set_property(CACHE QV_DEBUG_INFO PROPERTY STRINGS full lines)
if(QV_DEBUG_INFO STREQUAL "lines")
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(qv_line_info -gline-tables-only)
  else()
    set(qv_line_info -g1)
  endif()
  foreach(lang C CXX)
    string(REGEX REPLACE "(^| )-g( |$)" "\\1${qv_line_info}\\2"
           CMAKE_${lang}_FLAGS_RELWITHDEBINFO "${CMAKE_${lang}_FLAGS_RELWITHDEBINFO}")
    string(REGEX REPLACE "(^| )-g( |$)" "\\1${qv_line_info}\\2"
           CMAKE_${lang}_FLAGS_DEBUG "${CMAKE_${lang}_FLAGS_DEBUG}")
  endforeach()
endif()

# Test code (the tests, their support, the fuzz targets, the benchmarks in a
# sanitizer build) is mostly calls into the libraries: compiled at -O1 it
# costs half of -O2 while the libraries keep the build type's optimisation.
set(QV_TEST_OPT "" CACHE STRING "Optimisation flag of test code, e.g. -O1 (empty: the build type's)")
# The tests' own sources (not their support, the fuzz targets or the
# benchmarks) are TEST bodies of assertions the optimiser and the code
# generator spend most of a test source's build on: at -O0 they cost about
# half of -O1, carry every sanitizer check as at -O1 (nothing is optimised
# away), and the libraries they call keep the build type's optimisation.
set(QV_TEST_SOURCE_OPT "" CACHE STRING "Optimisation flag of the tests' own sources, e.g. -O0 (empty: QV_TEST_OPT)")
# The benchmarks of a sanitizer tree are built to prove they build, never
# run there (a sanitized timing means nothing): at -O0 they cost a third.
set(QV_BENCH_OPT "" CACHE STRING "Optimisation flag of the benchmarks, e.g. -O0 (empty: QV_TEST_OPT)")

# GoogleTest's and gmock's headers are a second of parsing in every test
# source; precompiled once per test binary they are read in a few ms.
# The libraries' sources read the same standard and engine headers (about
# 2 MB of text each, half of a library source's build): precompiled once
# per library they cost it 40 % less.
option(QV_PCH "Precompile the GoogleTest headers of the test binaries and the libraries' common headers" OFF)

# lld links the large sanitizer executables several times faster than ld.bfd.
option(QV_LLD "Link with lld" OFF)
# lld's threads (default: one a core) cost more CPU than they save wall when
# the build already runs a step a core: a fuzz target's link took 1.2 CPU-s
# with fifteen, 0.9 with two and 0.7 with one, its wall no shorter. 0: lld's
# own choice.
set(QV_LLD_THREADS 0 CACHE STRING "Threads of each lld link (0: lld's default)")
if(QV_LLD)
  add_link_options(-fuse-ld=lld)
  if(QV_LLD_THREADS GREATER 0)
    add_link_options(-Wl,--threads=${QV_LLD_THREADS})
  endif()
endif()

# A sanitized test binary of half a gigabyte spends a tenth of a second
# relocating itself at each start when linked position-independent, and the
# CI tree starts about a thousand of them: linked at a fixed address they
# start sooner (their objects are the same either way). Not for the
# ThreadSanitizer tree, whose runtime expects a position-independent binary.
option(QV_TEST_NO_PIE "Link the test, fuzz and benchmark executables without PIE" OFF)

# Applies the test-code settings above to a test, fuzz or benchmark target.
# GTEST: a test binary's own sources, which include GoogleTest (precompiled
# when QV_PCH is on).
# PCH: more headers precompiled with GoogleTest's, for a binary whose sources
# nearly all include them (the game's engine, store and world headers in
# test_game: half a second of parsing in each of its sources).
function(qv_test_code target)
  cmake_parse_arguments(ARG "GTEST" "" "PCH" ${ARGN})
  if(ARG_GTEST AND QV_TEST_SOURCE_OPT)
    target_compile_options(${target} PRIVATE ${QV_TEST_SOURCE_OPT})
  elseif(QV_TEST_OPT)
    target_compile_options(${target} PRIVATE ${QV_TEST_OPT})
  endif()
  if(QV_TEST_NO_PIE AND NOT QV_TSAN)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_options(${target} PRIVATE -no-pie)
    endif()
  endif()
  if(ARG_GTEST AND QV_PCH)
    target_precompile_headers(${target} PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${ARG_PCH})
    # Without its build time inside, the header is the same bytes each time
    # it is rebuilt, so ccache finds the objects compiled against it.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endif()
endfunction()

# Precompiles the headers most of a library's sources include (QV_PCH).
# A source with compile options of its own keeps its plain compile: give it
# with SKIP.
function(qv_library_pch target)
  cmake_parse_arguments(ARG "" "" "HEADERS;SKIP" ${ARGN})
  if(NOT QV_PCH)
    return()
  endif()
  target_precompile_headers(${target} PRIVATE ${ARG_HEADERS})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  if(ARG_SKIP)
    set_source_files_properties(${ARG_SKIP} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
endfunction()

# Writes <file> only when its text changes, so a reconfigure leaves a batch's
# time alone and nothing that includes it builds again.
function(qv_write_if_changed file text)
  set(old "")
  if(EXISTS ${file})
    file(READ ${file} old)
  endif()
  if(NOT old STREQUAL text)
    file(WRITE ${file} "${text}")
  endif()
endfunction()
