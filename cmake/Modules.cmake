# The modules of src/ and their floors (one list, for the libraries, the tests and the floor check).
include("${CMAKE_CURRENT_LIST_DIR}/Floors.cmake")

# One static library per module: every .cpp of its folder (not of its sub-folders, which are modules of
# their own); shell/ splits into its helpers and the driver files that Floors.cmake names.
set(CV_MODULE_TARGETS "" CACHE INTERNAL "")

function(cv_module_target module out)
  string(REPLACE "/" "_" t "cv_${module}")
  set(${out} "${t}" PARENT_SCOPE)
endfunction()

function(cv_module module)
  if(module STREQUAL "shell" OR module STREQUAL "shell_driver")
    file(GLOB all CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/shell/*.cpp")
    set(srcs "")
    foreach(f IN LISTS all)
      get_filename_component(n "${f}" NAME)
      if(n IN_LIST CV_SHELL_DRIVER)
        set(driver ON)
      else()
        set(driver OFF)
      endif()
      if((driver AND module STREQUAL "shell_driver") OR (NOT driver AND module STREQUAL "shell"))
        list(APPEND srcs "${f}")
      endif()
    endforeach()
  else()
    file(GLOB srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${module}/*.cpp")
  endif()
  cv_module_target("${module}" name)
  if(NOT srcs)
    set(stub "${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp")
    if(NOT EXISTS "${stub}")
      file(WRITE "${stub}" "// this module has no sources yet\n")
    endif()
    set(srcs "${stub}")
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  set(CV_MODULE_TARGETS "${CV_MODULE_TARGETS};${name}" CACHE INTERNAL "")
endfunction()

# Test executables of one module: tests/<dir>/*.cpp (plain), gl/ (offscreen GL context), x11/ (real X server).
function(cv_module_tests dir)
  string(REPLACE "/" "_" base "${dir}")
  foreach(kind IN ITEMS "" gl x11)
    if(kind STREQUAL "")
      set(sub "${CMAKE_SOURCE_DIR}/tests/${dir}")
      set(exe "test_${base}")
    else()
      set(sub "${CMAKE_SOURCE_DIR}/tests/${dir}/${kind}")
      set(exe "test_${base}_${kind}")
    endif()
    file(GLOB srcs CONFIGURE_DEPENDS "${sub}/*.cpp")
    if(NOT srcs)
      continue()
    endif()
    add_executable(${exe} ${srcs})
    target_link_libraries(${exe} PRIVATE cv_all cv_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${exe} PRIVATE CV_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests"
                                              CV_TEST_BINARY_DIR="${CMAKE_BINARY_DIR}"
                                              CV_DATA_ROOT_DIR="${CV_DATA_ROOT}/")
    add_dependencies(${exe} cv_data)
    set(env "SDL_AUDIODRIVER=dummy;SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1;MESA_EXTENSION_OVERRIDE=-GL_EXT_framebuffer_sRGB -GL_ARB_framebuffer_sRGB;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
    set(labels "${base}")   # one label: a list would be split apart like the environment
    # The system GL driver is loaded and unloaded at run time and leaks from frames LeakSanitizer cannot
    # name, so leak checking stays with the logic tests.
    if(kind STREQUAL "gl")
      list(APPEND env "SDL_VIDEODRIVER=offscreen" "ASAN_OPTIONS=detect_leaks=0")
      set(labels gl)
    elseif(kind STREQUAL "x11")
      list(APPEND env "SDL_VIDEODRIVER=x11" "ASAN_OPTIONS=detect_leaks=0")
      set(labels x11)
    endif()
    # A list-valued ENVIRONMENT does not survive gtest_discover_tests (its elements become separate property
    # arguments), so the environment is put in front of the test command instead.
    set_property(TARGET ${exe} PROPERTY CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND}" -E env ${env})
    gtest_discover_tests(${exe}
      WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
      DISCOVERY_MODE PRE_TEST
      PROPERTIES LABELS "${labels}" TIMEOUT 300)
  endforeach()
endfunction()
