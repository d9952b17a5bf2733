# vx_module(<name> [QT] [DEPS <module or imported target>...] [TEST_DEPS <module>...])
#
# Declares the module of the current folder: an object library of the folder's
# *.cpp files. A module marked QT (a user-interface folder) links Qt Widgets.
# A module's dependencies must be declared before it. The module's tests,
# tests/*.cpp, become the executable <name>_tests, which links the module and
# every module it depends on (vx_link_modules); TEST_DEPS are modules only the
# tests link (test doubles shared between modules).
function(vx_module name)
  cmake_parse_arguments(M "QT" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${M_DEPS} Threads::Threads)
  if(M_QT)
    target_link_libraries(${name} PUBLIC Qt6::Widgets)
  endif()

  set(modules)
  foreach(dep IN LISTS M_DEPS)
    if(TARGET ${dep})
      get_property(is_module TARGET ${dep} PROPERTY VX_CLOSURE SET)
      if(is_module)
        list(APPEND modules ${dep})
      endif()
    endif()
  endforeach()
  vx_closure(closure ${modules})
  set_property(TARGET ${name} PROPERTY VX_CLOSURE ${name} ${closure})
  set_property(GLOBAL APPEND PROPERTY VX_MODULES ${name})

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(VX_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    # Linked at the end (vx_link_tests), when every module is declared.
    set_property(TARGET ${name}_tests PROPERTY VX_TEST_MODULES ${name} ${M_TEST_DEPS})
    set_property(GLOBAL APPEND PROPERTY VX_TEST_TARGETS ${name}_tests)
    target_link_libraries(${name}_tests PRIVATE GTest::gmock GTest::gtest_main)
    # Window tests drive their widgets with QTest's clicks and keys.
    if(M_QT)
      target_link_libraries(${name}_tests PRIVATE Qt6::Test)
    endif()
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
      PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endif()
endfunction()

# Sets <out> to the given modules and everything they depend on, each once.
function(vx_closure out)
  set(closure)
  foreach(module IN LISTS ARGN)
    get_property(module_closure TARGET ${module} PROPERTY VX_CLOSURE)
    list(APPEND closure ${module_closure})
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set(${out} ${closure} PARENT_SCOPE)
endfunction()

# Links the given modules and everything they depend on: the modules a shared
# library holds through that library (one copy of its code and of its
# singletons), the rest as object files.
function(vx_link_modules target)
  vx_closure(closure ${ARGN})
  get_property(libraries GLOBAL PROPERTY VX_SHARED_LIBRARIES)
  set(linked)
  foreach(library IN LISTS libraries)
    get_property(provided TARGET ${library} PROPERTY VX_PROVIDES)
    set(rest ${closure})
    list(REMOVE_ITEM rest ${provided})
    if(NOT rest STREQUAL closure)
      list(APPEND linked ${library})
      set(closure ${rest})
    endif()
  endforeach()
  target_link_libraries(${target} PRIVATE ${linked} ${closure})
endfunction()

# Adds the listed sub-folders that already hold a CMakeLists.txt.
function(vx_subdirectories)
  foreach(folder IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/CMakeLists.txt)
      add_subdirectory(${folder})
    endif()
  endforeach()
endfunction()

# Links every module's tests with their modules and the shared fixtures of
# tests/support.
function(vx_link_tests)
  get_property(targets GLOBAL PROPERTY VX_TEST_TARGETS)
  foreach(target IN LISTS targets)
    get_property(modules TARGET ${target} PROPERTY VX_TEST_MODULES)
    vx_link_modules(${target} ${modules} vx_test_support)
  endforeach()
endfunction()

# vx_shared_library(<name> <module>...): a shared library made of the objects
# of the given modules and of everything they depend on.
function(vx_shared_library name)
  add_library(${name} SHARED)
  vx_closure(closure ${ARGN})
  target_link_libraries(${name} PUBLIC ${closure})
  set_property(TARGET ${name} PROPERTY VX_PROVIDES ${closure})
  set_property(GLOBAL APPEND PROPERTY VX_SHARED_LIBRARIES ${name})
endfunction()
