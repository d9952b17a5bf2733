# vx_module(<name> [QT] [DEPS <module or imported target>...] [TEST_DEPS <module>...])
#
# Declares the module of the current folder: an object library of the folder's
# *.cpp files (an interface library when the folder holds headers alone). A
# module marked QT (a user-interface folder) links Qt Widgets; a module not
# marked QT may not depend on one that is. A module's dependencies must be
# declared before it. The module's tests, tests/*.cpp, become the executable
# <name>_tests, which links the module and every module it depends on
# (vx_link_modules); TEST_DEPS are modules only the tests link (test doubles
# and fixtures of testing/ folders).
function(vx_module name)
  cmake_parse_arguments(M "QT" "" "DEPS;TEST_DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} OBJECT ${sources})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} ${scope} ${M_DEPS} Threads::Threads)
  if(M_QT)
    target_link_libraries(${name} ${scope} Qt6::Widgets)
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
  if(NOT M_QT)
    foreach(module IN LISTS closure)
      get_property(module_qt TARGET ${module} PROPERTY VX_QT)
      if(module_qt)
        message(FATAL_ERROR "${name} is not marked QT but depends on the Qt module ${module}")
      endif()
    endforeach()
  endif()
  set_property(TARGET ${name} PROPERTY VX_CLOSURE ${name} ${closure})
  set_property(TARGET ${name} PROPERTY VX_DEPS ${modules})
  set_property(TARGET ${name} PROPERTY VX_QT ${M_QT})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set_property(TARGET ${name} PROPERTY VX_FOLDER ${folder})
  set_property(GLOBAL APPEND PROPERTY VX_MODULES ${name})

  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(VX_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    # Linked at the end (vx_link_tests), when every module is declared.
    set_property(TARGET ${name}_tests PROPERTY VX_TEST_MODULES ${name} ${M_TEST_DEPS})
    set_property(GLOBAL APPEND PROPERTY VX_TEST_TARGETS ${name}_tests)
    if(M_QT)
      vx_add_gtests(${name}_tests window)
    else()
      vx_add_gtests(${name}_tests)
    endif()
  endif()
endfunction()

# Registers the GoogleTest cases of <target> with CTest, each in a process
# of its own, and the whole program once more in one process with the cases
# in random order (<target>.shuffled, label "shuffled"), so that state one
# case leaves behind shows in another. A test that hangs fails after the
# time-out: 120 s for one case; a whole program's run, which takes as long as
# all its cases together, gets 600 s. The cases carry the label given (window
# for the tests of Qt modules, scenario for those of tests/scenarios, which
# sets VX_TEST_LABEL), so that a release build can run them alone. Their
# writes do not wait for the disk (VX_UNSYNCED_WRITES, platform/archive/
# Durability.h): a test's files are thrown away.
set(VX_TEST_TIMEOUT 120)
# One value each: the test discovery passes no list in a property.
set(VX_TEST_ENVIRONMENT ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ENVIRONMENT_MODIFICATION "VX_UNSYNCED_WRITES=set:1")
set(VX_PROGRAM_TIMEOUT 600)
function(vx_add_gtests target)
  set(label ${VX_TEST_LABEL} ${ARGN})
  set(properties ${VX_TEST_ENVIRONMENT} TIMEOUT ${VX_TEST_TIMEOUT})
  if(label)
    list(GET label 0 label)
    list(APPEND properties LABELS ${label})
  endif()
  target_link_libraries(${target} PRIVATE GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ${properties})
  add_test(NAME ${target}.shuffled COMMAND ${target} --gtest_shuffle)
  set_tests_properties(${target}.shuffled PROPERTIES
    ${VX_TEST_ENVIRONMENT} TIMEOUT ${VX_PROGRAM_TIMEOUT} LABELS shuffled)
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

# Sets <libraries> to the shared libraries that hold some of the given modules
# and <rest> to the modules none of them holds.
function(vx_split_by_library libraries rest)
  get_property(declared GLOBAL PROPERTY VX_SHARED_LIBRARIES)
  set(linked)
  set(modules ${ARGN})
  foreach(library IN LISTS declared)
    get_property(provided TARGET ${library} PROPERTY VX_PROVIDES)
    set(left ${modules})
    list(REMOVE_ITEM left ${provided})
    if(NOT left STREQUAL modules)
      list(APPEND linked ${library})
      set(modules ${left})
    endif()
  endforeach()
  set(${libraries} ${linked} PARENT_SCOPE)
  set(${rest} ${modules} PARENT_SCOPE)
endfunction()

# Links the given modules and everything they depend on: the modules a shared
# library holds through that library (one copy of its code and of its
# singletons), the rest as object files.
function(vx_link_modules target)
  vx_closure(closure ${ARGN})
  # A module of headers alone brings the module that implements it to the
  # link, not to what the target may include.
  get_property(implementations GLOBAL PROPERTY VX_IMPLEMENTATIONS)
  set(linked ${closure})
  foreach(implementation IN LISTS implementations)
    get_property(implemented TARGET ${implementation} PROPERTY VX_IMPLEMENTS)
    if(implemented IN_LIST closure AND NOT implementation IN_LIST closure)
      vx_closure(implementation_closure ${implementation})
      list(APPEND linked ${implementation_closure})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES linked)
  vx_split_by_library(libraries rest ${linked})
  target_link_libraries(${target} PRIVATE ${libraries} ${rest})
  set_property(TARGET ${target} PROPERTY VX_CLOSURE ${closure})
  set_property(GLOBAL APPEND PROPERTY VX_PROGRAMS ${target})
endfunction()

# vx_implements(<module> <module of headers alone>): every program or test
# whose modules include the headers' module links <module>, which defines
# what they declare.
function(vx_implements module headers)
  set_property(TARGET ${module} PROPERTY VX_IMPLEMENTS ${headers})
  set_property(GLOBAL APPEND PROPERTY VX_IMPLEMENTATIONS ${module})
endfunction()

# Adds the listed sub-folders that already hold a CMakeLists.txt; testing/
# folders (test doubles and fixtures) only when tests or benchmarks are built.
function(vx_subdirectories)
  foreach(folder IN LISTS ARGN)
    if(folder MATCHES "(^|/)testing$" AND NOT (VX_TESTS OR VX_BENCH))
      continue()
    endif()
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

# Sets <out> to the declared modules whose names start with <prefix>: those
# marked QT when <kind> is QT, the others when it is CORE.
function(vx_declared_modules out prefix kind)
  get_property(declared GLOBAL PROPERTY VX_MODULES)
  set(selected)
  foreach(module IN LISTS declared)
    string(FIND ${module} ${prefix} at)
    get_property(module_qt TARGET ${module} PROPERTY VX_QT)
    if(at EQUAL 0 AND ((kind STREQUAL "QT" AND module_qt) OR (kind STREQUAL "CORE" AND NOT module_qt)))
      list(APPEND selected ${module})
    endif()
  endforeach()
  set(${out} ${selected} PARENT_SCOPE)
endfunction()

# vx_shared_library(<name> <module>...): a shared library made of the objects
# of the given modules and of everything they depend on; the modules an
# earlier shared library holds it takes through that library, so each module
# (and each singleton) exists once.
function(vx_shared_library name)
  add_library(${name} SHARED)
  vx_closure(closure ${ARGN})
  vx_split_by_library(libraries rest ${closure})
  target_link_libraries(${name} PUBLIC ${libraries} ${rest})
  set_property(TARGET ${name} PROPERTY VX_PROVIDES ${rest})
  set_property(GLOBAL APPEND PROPERTY VX_SHARED_LIBRARIES ${name})
endfunction()

# Writes the module graph (every module's folder, whether it is marked QT,
# the folders it may include from; every program's sources and the folders
# they may include from) and adds the CTest check of every include against
# it (cmake/CheckModuleGraph.cmake).
function(vx_check_module_graph)
  set(graph ${PROJECT_BINARY_DIR}/ModuleGraph.cmake)
  set(text "set(root \"${PROJECT_SOURCE_DIR}\")\n")
  get_property(modules GLOBAL PROPERTY VX_MODULES)
  get_property(programs GLOBAL PROPERTY VX_PROGRAMS)
  foreach(unit IN LISTS modules programs)
    get_property(closure TARGET ${unit} PROPERTY VX_CLOSURE)
    set(folders)
    set(qt FALSE)
    foreach(module IN LISTS closure)
      get_property(module_folder TARGET ${module} PROPERTY VX_FOLDER)
      get_property(module_qt TARGET ${module} PROPERTY VX_QT)
      list(APPEND folders ${module_folder})
      if(module_qt)
        set(qt TRUE)
      endif()
    endforeach()
    set(files)
    if(unit IN_LIST modules)
      get_property(qt TARGET ${unit} PROPERTY VX_QT)
      get_property(folder TARGET ${unit} PROPERTY VX_FOLDER)
      get_property(deps TARGET ${unit} PROPERTY VX_DEPS)
      string(APPEND text "set(${unit}_folder ${folder})\nset(${unit}_deps ${deps})\n")
    else()
      get_property(sources TARGET ${unit} PROPERTY SOURCES)
      get_property(source_dir TARGET ${unit} PROPERTY SOURCE_DIR)
      foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
        list(APPEND files ${source})
      endforeach()
    endif()
    string(APPEND text "set(${unit}_files ${files})\nset(${unit}_allowed ${folders})\nset(${unit}_qt ${qt})\n")
  endforeach()
  string(APPEND text "set(modules ${modules})\nset(programs ${programs})\nset(layers ${VX_LAYERS})\n")
  list(JOIN VX_KNOWN_EDGES "\" \"" edges)
  string(APPEND text "set(known_edges \"${edges}\")\nset(known_members ${VX_KNOWN_MEMBERS})\n")
  file(WRITE ${graph} "${text}")
  add_test(NAME ModuleGraph
    COMMAND ${CMAKE_COMMAND} -DGRAPH=${graph} -P ${PROJECT_SOURCE_DIR}/cmake/CheckModuleGraph.cmake)
  set_tests_properties(ModuleGraph PROPERTIES TIMEOUT ${VX_TEST_TIMEOUT})
  # The check itself, on small trees that each hold one kind of fault.
  foreach(case IN ITEMS clean qt_header angle_include member_above static_install layer_edge)
    add_test(NAME ModuleGraphCheck.${case}
      COMMAND ${CMAKE_COMMAND} -DCASE=${case} -DCHECK=${PROJECT_SOURCE_DIR}/cmake/CheckModuleGraph.cmake
              -DWORK=${PROJECT_BINARY_DIR}/module-graph-cases -P ${PROJECT_SOURCE_DIR}/cmake/tests/CheckModuleGraphTest.cmake)
  endforeach()
endfunction()
