# cmake -DGRAPH=<ModuleGraph.cmake> -P CheckModuleGraph.cmake
#
# Checks the project's sources against the module graph that
# vx_check_module_graph wrote:
# - includes: a module's files (the *.cpp and *.h of its folder) include only
#   from its own folder and the folders of the modules it depends on,
#   directly or not; a program's sources (a module's tests, the scenario
#   tests, the program) only from the modules it links and from its own
#   folders, whose headers are checked the same way when included. Quoted and
#   angle-bracket includes of project files count alike. Only a module marked
#   QT, or a program linking one, includes Qt headers (<QtWidgets>,
#   <QtCore/qstring.h>, <QString>, <qglobal.h>). A folder below a program's
#   own that belongs to no module is the program's too.
# - members: a member of a class (`Class::Member` at namespace scope) is
#   defined in the module whose folder declares the class; a class of a
#   module of headers alone is defined by the modules that implement it.
# - start-up: a module marked QT runs no code of its own when its library
#   loads: no namespace-scope lambda called in place, no namespace-scope
#   object of a project or Qt class.
# - layers: a module depends on no module of a higher layer (`layers`, the
#   folders lowest first; a module marked QT is in the top layer).
# Each fault is listed and the check fails.
cmake_minimum_required(VERSION 3.25)
include(${GRAPH})

set(module_folders)
foreach(module IN LISTS modules)
  list(APPEND module_folders ${${module}_folder})
endforeach()
set(faults)

# --- includes ---------------------------------------------------------------
foreach(unit IN LISTS modules programs)
  set(allowed ${${unit}_allowed})
  if(unit IN_LIST modules)
    file(GLOB queue RELATIVE ${root} ${root}/${${unit}_folder}/*.cpp ${root}/${${unit}_folder}/*.h)
    set(own)
  else()
    set(queue ${${unit}_files})
    set(own)
    foreach(file IN LISTS queue)
      cmake_path(GET file PARENT_PATH folder)
      list(APPEND own ${folder})
    endforeach()
  endif()
  set(seen)
  while(queue)
    list(POP_FRONT queue file)
    if(file IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${file})
    cmake_path(GET file PARENT_PATH folder)
    file(STRINGS ${root}/${file} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
      if(line MATCHES "include[ \t]*<(Qt[A-Za-z]*(/[^>]*)?|Q[A-Z][A-Za-z]*|q[a-z0-9_]*\\.h)>")
        if(NOT ${unit}_qt)
          list(APPEND faults "${file}: includes the Qt header <${CMAKE_MATCH_1}> in ${unit}, which is not marked QT")
        endif()
        continue()
      endif()
      if(line MATCHES "include[ \t]*\"([^\"]+)\"")
        set(include ${CMAKE_MATCH_1})
        set(quoted TRUE)
      elseif(line MATCHES "include[ \t]*<([^>]+/[^>]+)>")
        set(include ${CMAKE_MATCH_1})
        set(quoted FALSE)
      else()
        continue()
      endif()
      if(quoted AND EXISTS ${root}/${folder}/${include})
        set(path ${folder}/${include})
      elseif(EXISTS ${root}/${include} AND NOT IS_DIRECTORY ${root}/${include})
        set(path ${include})
      else()
        continue()  # a system header, or a generated header of the build folder
      endif()
      cmake_path(NORMAL_PATH path)
      cmake_path(GET path PARENT_PATH included_folder)
      set(local FALSE)
      foreach(own_folder IN LISTS own)
        cmake_path(IS_PREFIX own_folder ${included_folder} below)
        if(below AND NOT included_folder IN_LIST module_folders AND NOT included_folder MATCHES "/(tests|testing)$")
          set(local TRUE)
        endif()
      endforeach()
      if(included_folder IN_LIST allowed)
        continue()
      elseif(included_folder IN_LIST own OR local)
        list(APPEND queue ${path})
      else()
        list(APPEND faults "${file}: includes \"${include}\", outside the modules ${unit} depends on")
      endif()
    endforeach()
  endwhile()
endforeach()

# --- members ----------------------------------------------------------------
# The folder that declares each class (a name declared in two folders is
# left unchecked) and the folders whose modules hold headers alone.
set(class_names)
set(header_only_folders)
foreach(module IN LISTS modules)
  set(folder ${${module}_folder})
  file(GLOB sources ${root}/${folder}/*.cpp)
  if(NOT sources)
    list(APPEND header_only_folders ${folder})
  endif()
  file(GLOB headers ${root}/${folder}/*.h)
  foreach(header IN LISTS headers)
    file(STRINGS ${header} lines REGEX "^[ \t]*(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*(final[ \t]*)?(:[^;]*|{.*)?$")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*(class|struct)[ \t]+([A-Za-z_][A-Za-z0-9_]*).*" "\\2" name "${line}")
      if(DEFINED class_${name} AND NOT class_${name} STREQUAL folder)
        set(class_${name} "")
      else()
        set(class_${name} ${folder})
        list(APPEND class_names ${name})
      endif()
    endforeach()
  endforeach()
endforeach()
foreach(module IN LISTS modules)
  set(folder ${${module}_folder})
  file(GLOB sources RELATIVE ${root} ${root}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${root}/${source} lines REGEX "^[A-Za-z_][^(){}=;]*::")
    foreach(line IN LISTS lines)
      if(line MATCHES "^(using|namespace|typedef|static_assert|template|return|case|default)[ \t]")
        continue()
      endif()
      if(NOT line MATCHES "^([^(){}=;]*[^A-Za-z0-9_:])?([A-Za-z_][A-Za-z0-9_]*)::(~?[A-Za-z_][A-Za-z0-9_]*)[ \t]*[(=;{[]")
        continue()
      endif()
      set(class ${CMAKE_MATCH_2})
      set(member ${CMAKE_MATCH_3})
      if(NOT DEFINED class_${class} OR class_${class} STREQUAL "" OR class_${class} STREQUAL folder
         OR class_${class} IN_LIST header_only_folders OR "${class}::${member}" IN_LIST known_members)
        continue()
      endif()
      list(APPEND faults "${source}: defines ${class}::${member} in ${module}, its class is declared in ${class_${class}}")
    endforeach()
  endforeach()
endforeach()

# --- start-up ---------------------------------------------------------------
foreach(module IN LISTS modules)
  if(NOT ${module}_qt)
    continue()
  endif()
  file(GLOB sources RELATIVE ${root} ${root}/${${module}_folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${root}/${source} lines
         REGEX "^(}\\(\\);|(static |const |inline )*[CGTQ][A-Z][A-Za-z0-9_:<>, ]* +[A-Za-z_][A-Za-z0-9_]* *(;|{.*};|=.*;)$)")
    foreach(line IN LISTS lines)
      if(line STREQUAL "")
        continue()  # what followed a semicolon of the line
      endif()
      list(APPEND faults "${source}: runs code when the library of ${module} loads (${line}), which the program should install")
    endforeach()
  endforeach()
endforeach()

# --- layers -----------------------------------------------------------------
# A module's layer: the last of `layers` that holds its folder; QT modules
# are above them all.
list(LENGTH layers top)
foreach(module IN LISTS modules)
  set(layer_${module} -1)
  if(${module}_qt)
    set(layer_${module} ${top})
    continue()
  endif()
  set(index 0)
  foreach(layer IN LISTS layers)
    cmake_path(IS_PREFIX layer ${${module}_folder} below)
    if(below)
      set(layer_${module} ${index})
    endif()
    math(EXPR index "${index} + 1")
  endforeach()
endforeach()
foreach(module IN LISTS modules)
  foreach(dependency IN LISTS ${module}_deps)
    if(NOT dependency IN_LIST modules OR "${${module}_folder} ${${dependency}_folder}" IN_LIST known_edges)
      continue()
    endif()
    if(layer_${dependency} GREATER layer_${module})
      list(APPEND faults "${${module}_folder}: ${module} depends on ${dependency} (${${dependency}_folder}), a higher layer")
    endif()
  endforeach()
endforeach()

if(faults)
  list(REMOVE_DUPLICATES faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${count} faults break the module graph:\n  ${text}")
endif()
message(STATUS "Every include, member and dependency follows the module graph")
