# The marker file beside every program of the build tree that tells it the build tree's places: the
# built assets, the scenarios, the scene files and the headless host's reference. The programs hold
# no path of the build themselves, so that two builds in two folders give the same bytes, and an
# installed program, which has no marker beside it, never reads a build tree.

# The marker's text: one `key=HEX` line a place, a path's bytes in hexadecimal so that a checkout
# folder may have any byte in its name.
function(modcatalog_build_tree_marker_text out_var assets scenarios scenes headless)
  set(text "")
  foreach(place assets scenarios scenes headless)
    string(HEX "${${place}}" hex)
    string(APPEND text "${place}=${hex}\n")
  endforeach()
  set(${out_var} "${text}" PARENT_SCOPE)
endfunction()

# Writes the marker beside every program built under `directory` and its subdirectories.
function(modcatalog_build_tree_markers directory)
  if(NOT DEFINED MODCATALOG_BUILD_TREE_MARKER_TEXT)
    modcatalog_build_tree_marker_text(text "${MODCATALOG_ASSETS_DIR}" "${MODCATALOG_SCENARIOS_DIR}"
                                      "${MODCATALOG_SCENES_DIR}" "${PROJECT_SOURCE_DIR}/docs/headless.md")
    set(MODCATALOG_BUILD_TREE_MARKER_TEXT "${text}")
  endif()
  get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type STREQUAL "EXECUTABLE")
      continue()
    endif()
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT folder)
      get_property(folder DIRECTORY "${directory}" PROPERTY BINARY_DIR)
    endif()
    file(CONFIGURE OUTPUT "${folder}/modcatalog-build-tree" CONTENT "${MODCATALOG_BUILD_TREE_MARKER_TEXT}")
  endforeach()
  get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    modcatalog_build_tree_markers("${subdirectory}")
  endforeach()
endfunction()
