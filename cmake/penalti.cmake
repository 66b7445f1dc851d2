# penalti_library(<name> [DEPS <targets>...])
# Builds one layer from every .cpp below the calling folder as the static
# library penalti_<name>. A folder with no sources yet becomes an interface
# library, so the layer can be linked before its code arrives.
function(penalti_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(penalti_${name} STATIC ${sources})
    target_include_directories(penalti_${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(penalti_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(penalti_${name} INTERFACE)
    target_include_directories(penalti_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(penalti_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# penalti_test_suite(<folder> [LIBS <targets>...])
# One GoogleTest executable per folder under tests/, from every .cpp in it.
function(penalti_test_suite folder)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(target test_${folder})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE penalti_testsupport ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "PENALTI_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
endfunction()
