# Included by CTest (never by the configure): registers one test for each test suite of a test binary, run as
# `<binary> --gtest_filter=<suite>.*` in one process. A process for each single test cost the run about a
# second of start-up and exit under the sanitizers, a thousand times over; the tests of a suite share their
# fixture and were written to run together. The list of suites is read from the binary when it is newer than
# the list kept beside it.
#   CV_SUITES_CMAKE, CV_SUITES_EXE, CV_SUITES_NAME, CV_SUITES_ENV (KEY=value list), CV_SUITES_DIR, CV_SUITES_LABELS,
#   CV_SUITES_TIMEOUT, CV_SUITES_LIST (where the list is kept)
if(NOT EXISTS "${CV_SUITES_EXE}")
  add_test("${CV_SUITES_NAME}_NOT_BUILT" "${CV_SUITES_EXE}")
  return()
endif()
if(NOT EXISTS "${CV_SUITES_LIST}" OR "${CV_SUITES_EXE}" IS_NEWER_THAN "${CV_SUITES_LIST}")
  execute_process(COMMAND "${CV_SUITES_CMAKE}" -E env ${CV_SUITES_ENV} "${CV_SUITES_EXE}" --gtest_list_tests
                  WORKING_DIRECTORY "${CV_SUITES_DIR}"
                  OUTPUT_VARIABLE listed RESULT_VARIABLE rc ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc EQUAL 0)
    add_test("${CV_SUITES_NAME}_NOT_LISTED" "${CV_SUITES_EXE}" --gtest_list_tests)
    return()
  endif()
  string(REPLACE ";" "" listed "${listed}")
  string(REPLACE "\n" ";" lines "${listed}")
  set(suites "")
  foreach(line IN LISTS lines)
    # A suite's line starts in the first column and ends its name with a dot; its tests are indented.
    if(line MATCHES "^([^ #][^ ]*)\\.")
      list(APPEND suites "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  file(WRITE "${CV_SUITES_LIST}" "${suites}")
endif()
file(READ "${CV_SUITES_LIST}" suites)
# Suites that run for a minute or more under the sanitizers (whole matches, mostly) start before the short
# ones: left for the end, one of them ran alone on one core for minutes while the other cores sat idle.
set(long_suites "test_match_gl:Table/SimulatedMatchCase" "test_match_gl:Court/TuningEnds"
    "test_match_gl:Ball/TuningEnds" "test_match_gl:Player/TuningEnds"
    "test_shell_gl:GameLinksMatch"
    "test_screens_gl:LayoutFit" "test_match_gl:SimulatedMatch" "test_match_gl:MatchCourt"
    "test_minigames_karting:KartTuningBounds" "test_minigames_karting:KartTuningRange"
    "test_minigames_karting:KartRace" "test_match:PlayerContactTest")
foreach(suite IN LISTS suites)
  set(name "${CV_SUITES_NAME}:${suite}")
  add_test("${name}" "${CV_SUITES_CMAKE}" -E env ${CV_SUITES_ENV} "${CV_SUITES_EXE}" "--gtest_filter=${suite}.*")
  set_tests_properties("${name}" PROPERTIES WORKING_DIRECTORY "${CV_SUITES_DIR}" LABELS "${CV_SUITES_LABELS}"
                       TIMEOUT "${CV_SUITES_TIMEOUT}")
  list(FIND long_suites "${name}" rank)
  if(rank GREATER -1)
    math(EXPR cost "1000 - ${rank}")   # in the order listed, longest first
    set_tests_properties("${name}" PROPERTIES COST ${cost})
  endif()
endforeach()
