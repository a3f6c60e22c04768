# kibu_module(<name> [EXCLUDE <file>...] [USES <target>...] [PRIVATE_USES <target>...])
#
# Makes a library of every source file below the current folder, but for folders that hold a CMakeLists.txt
# of their own: those are targets of their own. Components announce themselves to the template loader and
# nothing else may name them, so the whole library is always linked.
#
# USES is what the module's headers need, passed on to whoever uses the module; PRIVATE_USES is what only
# its sources need, so its headers stay out of reach of the layers above (only its libraries are passed on,
# to be linked).
function(kibu_module name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;USES;PRIVATE_USES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  file(GLOB_RECURSE own_targets RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
  foreach(own IN LISTS own_targets)
    cmake_path(GET own PARENT_PATH folder)
    list(FILTER sources EXCLUDE REGEX "^${folder}/")
  endforeach()
  list(REMOVE_ITEM sources "" ${ARG_EXCLUDE})
  if(NOT sources)
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARG_USES})
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_PRIVATE_USES})
  target_sources(${name} INTERFACE $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:${name}>>)
endfunction()
