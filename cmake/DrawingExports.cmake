# The program exports to the drawing module only what the module takes from it, listed at build time
# from the module's undefined symbols (cmake/drawing_exports.sh). Both link the one shared libstdc++,
# so a process holds one C++ runtime.

# The static libraries of this project that `target` links, directly or through others.
function(modcatalog_static_closure target result)
  set(seen "")
  set(pending ${target})
  while(pending)
    list(POP_FRONT pending current)
    get_target_property(links ${current} LINK_LIBRARIES)
    if(NOT links)
      continue()
    endif()
    foreach(link IN LISTS links)
      if(TARGET ${link} AND NOT link IN_LIST seen)
        get_target_property(type ${link} TYPE)
        get_target_property(imported ${link} IMPORTED)
        if(type STREQUAL "STATIC_LIBRARY" AND NOT imported)
          list(APPEND seen ${link})
          list(APPEND pending ${link})
        endif()
      endif()
    endforeach()
  endwhile()
  set(${result} ${seen} PARENT_SCOPE)
endfunction()

function(modcatalog_export_to_drawing program module)
  modcatalog_static_closure(${program} libraries)
  set(list_file "${CMAKE_BINARY_DIR}/${program}.exports")
  set(library_files "")
  foreach(library IN LISTS libraries)
    list(APPEND library_files "$<TARGET_FILE:${library}>")
  endforeach()
  add_custom_command(OUTPUT "${list_file}"
                     COMMAND "${PROJECT_SOURCE_DIR}/cmake/drawing_exports.sh" "${list_file}"
                             "$<TARGET_FILE:${module}>" ${library_files}
                     DEPENDS ${module} ${libraries} "${PROJECT_SOURCE_DIR}/cmake/drawing_exports.sh"
                     COMMENT "Listing what ${program} exports to the drawing module"
                     VERBATIM)
  add_custom_target(${program}_exports DEPENDS "${list_file}")
  add_dependencies(${program} ${program}_exports)
  target_link_options(${program} PRIVATE "LINKER:--dynamic-list=${list_file}")
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS "${list_file}")
endfunction()
