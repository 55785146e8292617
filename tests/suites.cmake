# Read by ctest (a test binary's include file, written by qv_test_suites in
# tests/CMakeLists.txt): one test per GoogleTest suite of the binary, run as
# `<binary> --gtest_filter=<suite>.*`, named `<suite>.*`. A process per suite
# instead of per test: starting a sanitized test binary costs about half a
# CPU second, more than most of its tests.
#
# Set by the includer: qv_exe, qv_name (the binary's label), qv_timeout,
# qv_dir (working directory), qv_isolated, qv_client and qv_socket (the fork
# server's client and socket, or empty: QV_TEST_FORK).
if(NOT EXISTS "${qv_exe}")
  add_test("${qv_name}_NOT_BUILT" "${qv_name}_NOT_BUILT")
  return()
endif()
execute_process(COMMAND "${qv_exe}" --gtest_list_tests
  WORKING_DIRECTORY "${qv_dir}"
  OUTPUT_VARIABLE qv_listing RESULT_VARIABLE qv_rc TIMEOUT 60)
if(NOT qv_rc EQUAL 0)
  message(WARNING "${qv_exe} --gtest_list_tests failed (${qv_rc})")
  add_test("${qv_name}_NOT_LISTED" "${qv_exe}" --gtest_list_tests)
  return()
endif()
# A suite's line starts at the margin and ends in a dot (a typed or
# parameterised suite's comment after it); its tests are indented.
string(REPLACE ";" "," qv_listing "${qv_listing}")
string(REPLACE "\n" ";" qv_lines "${qv_listing}")
# The suites of qv_isolated (tests/CMakeLists.txt: their tests leave state
# for the process, such as SDL's video) keep a process per test.
set(${qv_name}_TESTS "")
set(qv_suite "")
set(qv_at -1)
foreach(qv_line IN LISTS qv_lines)
  set(qv_test "")
  if(qv_line MATCHES "^([A-Za-z_][A-Za-z0-9_/]*)\\.( +#.*)?$")
    set(qv_suite "${CMAKE_MATCH_1}")
    list(FIND qv_isolated "${qv_suite}" qv_at)
    if(qv_at EQUAL -1)
      set(qv_test "${qv_suite}.*")
    endif()
  elseif(NOT qv_at EQUAL -1 AND qv_line MATCHES "^  ([A-Za-z0-9_/]+)( +#.*)?$")
    set(qv_test "${qv_suite}.${CMAKE_MATCH_1}")
  endif()
  if(qv_test)
    if(qv_client)
      add_test("${qv_test}" "${qv_client}" "${qv_socket}" "${qv_exe}" "--gtest_filter=${qv_test}")
    else()
      add_test("${qv_test}" "${qv_exe}" "--gtest_filter=${qv_test}")
    endif()
    set_tests_properties("${qv_test}" PROPERTIES
      TIMEOUT "${qv_timeout}" LABELS "${qv_name}" WORKING_DIRECTORY "${qv_dir}")
    list(APPEND ${qv_name}_TESTS "${qv_test}")
  endif()
endforeach()
