# The read-only assets directory as the app sees it, assembled in the build tree: the pictures as they
# are in assets/ (the splash art under splash/, the skins at the top under their catalogue names) and
# the add-on packages zipped from their sources. The program finds it there.
include("${CMAKE_CURRENT_LIST_DIR}/Packages.cmake")

set(_modcatalog_assets_source "${CMAKE_CURRENT_LIST_DIR}/../assets")
cmake_path(NORMAL_PATH _modcatalog_assets_source)
set(MODCATALOG_ASSET_COPIES "")

function(modcatalog_copy_asset source target)
  add_custom_command(
    OUTPUT "${target}"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${source}" "${target}"
    DEPENDS "${source}"
    VERBATIM)
  set(MODCATALOG_ASSET_COPIES ${MODCATALOG_ASSET_COPIES} "${target}" PARENT_SCOPE)
endfunction()

file(GLOB _modcatalog_splash CONFIGURE_DEPENDS "${_modcatalog_assets_source}/splash/*.png")
foreach(picture ${_modcatalog_splash})
  get_filename_component(name "${picture}" NAME)
  modcatalog_copy_asset("${picture}" "${MODCATALOG_BUILD_ASSETS_DIR}/splash/${name}")
endforeach()
file(GLOB _modcatalog_catalog CONFIGURE_DEPENDS "${_modcatalog_assets_source}/catalog/*.png")
foreach(picture ${_modcatalog_catalog})
  get_filename_component(name "${picture}" NAME)
  modcatalog_copy_asset("${picture}" "${MODCATALOG_BUILD_ASSETS_DIR}/catalog/${name}")
endforeach()
file(GLOB _modcatalog_skins CONFIGURE_DEPENDS "${_modcatalog_assets_source}/skins/*.png")
foreach(skin ${_modcatalog_skins})
  get_filename_component(name "${skin}" NAME)
  modcatalog_copy_asset("${skin}" "${MODCATALOG_BUILD_ASSETS_DIR}/${name}")
endforeach()

add_custom_target(modcatalog_assets ALL DEPENDS ${MODCATALOG_ASSET_COPIES} modcatalog_packages)
