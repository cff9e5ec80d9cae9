# juv_library(<name> DEPS <libs...>)
#   One static library from the *.cpp files of the current folder.
function(juv_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  if(_src)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
    if(ARG_DEPS)
      target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
  else()
    # A folder whose first module has not landed yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_CURRENT_SOURCE_DIR}")
    if(ARG_DEPS)
      target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
  endif()
endfunction()

# juv_tests(<name> DEPS <libs...>)
#   One GoogleTest executable from tests/*.cpp of the current folder, registered with CTest.
function(juv_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB _src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    JUV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    JUV_SOURCE_ROOT="${JUV_SOURCE_ROOT}")
  set(_props ENVIRONMENT "JUV_SOURCE_ROOT=${JUV_SOURCE_ROOT}")
  if(JUV_SANITIZE AND NOT CMAKE_VERSION VERSION_LESS 3.22)
    # The sanitizer marks every byte of a block the work-memory probe allocates (1.5 GB per
    # probe, seconds per calculation); a work-memory budget of the host keeps the probes small.
    list(APPEND _props ENVIRONMENT_MODIFICATION "ZELKMEM=set:64")
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES ${_props})
endfunction()
