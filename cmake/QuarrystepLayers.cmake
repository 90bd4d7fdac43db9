# The program's layers. Each folder is one library that links only the layers under
# it, and sees only their headers: a layer's include root in the build tree holds
# links to its own headers and nothing else, so including a header of a layer that
# is not below fails to compile. scripts/check_includes.sh checks the same rules on
# the sources.

set(QS_LAYER_ROOTS ${CMAKE_BINARY_DIR}/layer_include)

# Makes <root>/<folder>/<name>.h link to each header of the source folder, and
# nothing else (a nested folder is a layer of its own). Headers are looked for again
# at every build, so a new header is seen without running CMake by hand.
function(qs_make_include_root root folder)
  file(REMOVE_RECURSE ${root}/${folder})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
endfunction()

# qs_layer(<name> DIR <folder> [DEPS <targets>...] [EXCLUDE <file>...])
# Defines quarrystep_<name> from <folder>/*.cpp (an interface library while the
# folder holds only headers or does not exist yet).
function(qs_layer name)
  cmake_parse_arguments(L "" "DIR" "DEPS;EXCLUDE" ${ARGN})
  set(target quarrystep_${name})
  set(sources)
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${L_DIR})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${L_DIR}/*.cpp)
    foreach(excluded IN LISTS L_EXCLUDE)
      list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${L_DIR}/${excluded})
    endforeach()
  endif()
  if(sources)
    add_library(${target} STATIC ${sources})
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE)
    set(scope INTERFACE)
  endif()
  set(root ${QS_LAYER_ROOTS}/${name})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${L_DIR})
    qs_make_include_root(${root} ${L_DIR})
  else()
    file(MAKE_DIRECTORY ${root})
  endif()
  target_include_directories(${target} ${scope} ${root})
  if(L_DEPS)
    target_link_libraries(${target} ${scope} ${L_DEPS})
  endif()
endfunction()

# Tests, benchmarks and tools sit on top and may include their own folder's files
# by their path from the source root ("tests/unit/...", "tools/levelgen/...").
function(qs_own_folder_includes target)
  foreach(folder IN LISTS ARGN)
    set(root ${QS_LAYER_ROOTS}/top_${target})
    qs_make_include_root(${root} ${folder})
    target_include_directories(${target} PRIVATE ${root})
  endforeach()
endfunction()
