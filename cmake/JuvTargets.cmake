# juv_library(<name> [DIRS <sub-folders...>] DEPS <libs...>)
#   One static library from the *.cpp files of the current folder and of the listed sub-folders
#   (one sub-folder per subsystem of a folder that holds several); the folder and each listed
#   sub-folder are include directories of the library and of everything that links it.
function(juv_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
  set(_dirs "${CMAKE_CURRENT_SOURCE_DIR}")
  foreach(_d ${ARG_DIRS})
    list(APPEND _dirs "${CMAKE_CURRENT_SOURCE_DIR}/${_d}")
  endforeach()
  set(_src)
  foreach(_d ${_dirs})
    file(GLOB _s CONFIGURE_DEPENDS "${_d}/*.cpp")
    list(APPEND _src ${_s})
  endforeach()
  if(_src)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC ${_dirs})
    if(ARG_DEPS)
      target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    endif()
  else()
    # A folder whose first module has not landed yet.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${_dirs})
    if(ARG_DEPS)
      target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    endif()
  endif()
endfunction()

# juv_tests(<name> [DIR <sub-folder>] [SHARED <folder>] DEPS <libs...>)
#   One GoogleTest executable from tests/*.cpp of the current folder (or of its sub-folder DIR),
#   registered with CTest. SHARED names a folder of test helpers shared by the sub-folders'
#   tests: its *.cpp files are compiled into the executable and its headers are found.
function(juv_tests name)
  cmake_parse_arguments(ARG "" "DIR;SHARED" "DEPS" ${ARGN})
  set(_dir "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARG_DIR)
    set(_dir "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}")
  endif()
  file(GLOB _src CONFIGURE_DEPENDS "${_dir}/tests/*.cpp")
  if(NOT _src)
    return()
  endif()
  if(ARG_SHARED)
    file(GLOB _shared CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SHARED}/*.cpp")
    list(APPEND _src ${_shared})
  endif()
  add_executable(${name} ${_src})
  if(ARG_SHARED)
    target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_SHARED}")
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    JUV_TEST_DATA_DIR="${_dir}/tests/data"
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
