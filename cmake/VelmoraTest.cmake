# velmora_add_test(<name> LABEL <label> SOURCES <files...> [LIBS <targets...>] [OFFLINE])
# One QtTest executable per call, registered with CTest under the label of its folder. OFFLINE runs
# it in a network namespace with only loopback (tests/support/offline-run; skipped without root),
# for code that reaches for the backend's real host names.
function(velmora_add_test name)
  cmake_parse_arguments(ARG "OFFLINE" "LABEL" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test velmora_testsupport ${ARG_LIBS})
  if(ARG_OFFLINE)
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/support/offline-run $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABEL}" TIMEOUT 300
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
