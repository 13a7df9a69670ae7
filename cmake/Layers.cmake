# The tree's layers, enforced by the build. A layer is the headers of one folder (a subfolder is a
# layer of its own); each target is made of one or more layers and sees, through include paths of
# its own, only its layers' headers and those of the targets it names here. Headers are included by
# their path from the source root, and a target's include paths hold views of the source tree in
# which only those folders exist, so an include that points upwards finds no file and fails to
# build. Within a target of several folders, a folder may include only the folders named before it.
# The graph is written to layers.txt in the build tree, where tools/check_layers.py checks every
# include of the tree against it as the build's first step, so that an include which a quoted path
# lets through beside the including file ("../app/AdsDemo.h") fails the build too.

set_property(GLOBAL PROPERTY MODCATALOG_LAYER_TARGETS "")

# modcatalog_layer(TARGET FOLDERS folder... [LINKS target...] [HEADERS target...] [GENERATED dir])
# LINKS are linked publicly; HEADERS are only seen, for code whose symbols come from elsewhere at run
# time; GENERATED is a folder in the build tree with the target's configured headers.
function(modcatalog_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "GENERATED" "FOLDERS;LINKS;HEADERS")
  set(view "${CMAKE_BINARY_DIR}/layers/${target}")
  file(REMOVE_RECURSE "${view}")
  foreach(folder ${LAYER_FOLDERS})
    file(MAKE_DIRECTORY "${view}/${folder}")
    file(GLOB headers CONFIGURE_DEPENDS LIST_DIRECTORIES false "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    foreach(header ${headers})
      get_filename_component(name "${header}" NAME)
      file(CREATE_LINK "${header}" "${view}/${folder}/${name}" SYMBOLIC)
    endforeach()
  endforeach()

  add_library(${target}_headers INTERFACE)
  target_include_directories(${target}_headers INTERFACE "${view}")
  if(LAYER_GENERATED)
    target_include_directories(${target}_headers INTERFACE "${LAYER_GENERATED}")
  endif()
  foreach(dependency ${LAYER_LINKS} ${LAYER_HEADERS})
    target_link_libraries(${target}_headers INTERFACE ${dependency}_headers)
  endforeach()
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${target}_headers ${LAYER_LINKS})
  else()
    target_link_libraries(${target} PUBLIC ${target}_headers ${LAYER_LINKS})
    # Nothing of a layer is compiled before every include of the tree has been checked.
    add_dependencies(${target} modcatalog_layer_check)
  endif()

  string(REPLACE ";" "," folders "${LAYER_FOLDERS}")
  set(dependencies ${LAYER_LINKS} ${LAYER_HEADERS})
  string(REPLACE ";" "," dependencies "${dependencies}")
  set_property(GLOBAL APPEND PROPERTY MODCATALOG_LAYER_TARGETS "${target} ${folders} ${dependencies}")
endfunction()

# One line a target: its name, its folders and the targets it may include, comma-separated; then the
# build step that checks every include of those folders against it whenever one of their files
# changes.
function(modcatalog_write_layers)
  get_property(lines GLOBAL PROPERTY MODCATALOG_LAYER_TARGETS)
  string(REPLACE ";" "\n" text "${lines}")
  set(layers "${CMAKE_BINARY_DIR}/layers.txt")
  file(WRITE "${layers}" "${text}\n")

  set(sources "")
  foreach(line IN LISTS lines)
    string(REPLACE " " ";" fields "${line}")
    list(GET fields 1 folders)
    string(REPLACE "," ";" folders "${folders}")
    foreach(folder IN LISTS folders)
      file(GLOB files CONFIGURE_DEPENDS LIST_DIRECTORIES false
           "${PROJECT_SOURCE_DIR}/${folder}/*.h" "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.h.in")
      list(APPEND sources ${files})
    endforeach()
  endforeach()
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(stamp "${CMAKE_BINARY_DIR}/layers.checked")
  add_custom_command(OUTPUT "${stamp}"
                     COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/tools/check_layers.py" "${PROJECT_SOURCE_DIR}"
                             "${layers}" "${stamp}"
                     DEPENDS ${sources} "${layers}" "${PROJECT_SOURCE_DIR}/tools/check_layers.py"
                     COMMENT "Checking every include against the layers"
                     VERBATIM)
  add_custom_target(modcatalog_layer_check DEPENDS "${stamp}")
endfunction()
