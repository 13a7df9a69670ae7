# Every scene file is checked when it changes, as the app lays it out: a fault stops the build with
# the app's own message, and the program, which depends on the check, is not built past it. The
# templates the scenes place are among the files watched.
add_executable(modcatalog_scene_check app/scene_check.cpp)
target_link_libraries(modcatalog_scene_check PRIVATE modcatalog_app modcatalog_warnings)

file(GLOB_RECURSE modcatalog_scene_files CONFIGURE_DEPENDS "${MODCATALOG_SCENES_DIR}/*.json")
set(modcatalog_scenes_stamp "${CMAKE_BINARY_DIR}/scenes.checked")
# The theme's colours as the record gives them, for the expected traces (tests/scenarios/check.sh).
set(MODCATALOG_THEME_COLOURS "${CMAKE_BINARY_DIR}/theme_colours.txt")
add_custom_command(OUTPUT "${modcatalog_scenes_stamp}" "${MODCATALOG_THEME_COLOURS}"
                   COMMAND modcatalog_scene_check "${MODCATALOG_THEME_COLOURS}"
                   COMMAND "${CMAKE_COMMAND}" -E touch "${modcatalog_scenes_stamp}"
                   DEPENDS modcatalog_scene_check ${modcatalog_scene_files}
                   COMMENT "Checking the scene files"
                   VERBATIM)
add_custom_target(modcatalog_scenes_checked ALL DEPENDS "${modcatalog_scenes_stamp}")
add_dependencies(modcatalog modcatalog_scenes_checked)
