# What makes the installed app a desktop app, and its Debian package: the desktop entry, the icon
# in the hicolor theme drawn from the emblem, the AppStream metainfo, the manual page made from the
# installed program's own --help, the copyright file and the changelog (debian/'s, whose newest
# entry is the project's version and the metainfo's release). The Debian package itself is built
# by debian/rules (dpkg-buildpackage), from the same install.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(MODCATALOG_HELP2MAN help2man REQUIRED)
find_program(MODCATALOG_GZIP gzip REQUIRED)
include("${CMAKE_CURRENT_LIST_DIR}/Changelog.cmake")
modcatalog_read_changelog("${PROJECT_SOURCE_DIR}/debian/changelog")
set(desktop_source "${PROJECT_SOURCE_DIR}/assets/desktop")
set(desktop_build "${CMAKE_BINARY_DIR}/desktop")
configure_file("${desktop_source}/modcatalog.desktop.in" "${desktop_build}/${MODCATALOG_PACKAGE_ID}.desktop" @ONLY)
configure_file("${desktop_source}/modcatalog.metainfo.xml.in" "${desktop_build}/${MODCATALOG_PACKAGE_ID}.metainfo.xml" @ONLY)

set(icon_sizes 16 22 24 32 48 64 128 256)
set(icon_files "")
foreach(size ${icon_sizes})
  list(APPEND icon_files "${desktop_build}/icons/${size}x${size}/apps/modcatalog.png")
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND "${Python3_EXECUTABLE}" "${PROJECT_SOURCE_DIR}/tools/draw_icons.py" "${PROJECT_SOURCE_DIR}/assets/splash/emblem.png"
          "${desktop_build}/icons"
  DEPENDS "${PROJECT_SOURCE_DIR}/tools/draw_icons.py" "${PROJECT_SOURCE_DIR}/assets/splash/emblem.png"
  COMMENT "Drawing the app's icons")
add_custom_command(OUTPUT "${desktop_build}/modcatalog.1.gz"
  COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=$<TARGET_FILE:modcatalog>" "-DHELP2MAN=${MODCATALOG_HELP2MAN}" "-DGZIP=${MODCATALOG_GZIP}"
          "-DINCLUDE=${desktop_source}/modcatalog.h2m" "-DPREFIX=${CMAKE_INSTALL_PREFIX}"
          "-DOUTPUT=${desktop_build}/modcatalog.1.gz" "-DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR}"
          -P "${PROJECT_SOURCE_DIR}/cmake/WriteManPage.cmake"
  DEPENDS modcatalog "${desktop_source}/modcatalog.h2m" "${PROJECT_SOURCE_DIR}/cmake/WriteManPage.cmake"
  COMMENT "Writing the manual page from the installed program's --help"
  VERBATIM)
add_custom_command(OUTPUT "${desktop_build}/changelog.gz"
  COMMAND "${MODCATALOG_GZIP}" -9nc "${PROJECT_SOURCE_DIR}/debian/changelog" > "${desktop_build}/changelog.gz"
  DEPENDS "${PROJECT_SOURCE_DIR}/debian/changelog")
add_custom_target(modcatalog_desktop ALL DEPENDS ${icon_files} "${desktop_build}/modcatalog.1.gz" "${desktop_build}/changelog.gz")

install(FILES "${desktop_build}/${MODCATALOG_PACKAGE_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${desktop_build}/${MODCATALOG_PACKAGE_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(FILES "${desktop_source}/modcatalog-mime.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/mime/packages" RENAME modcatalog.xml)
foreach(size ${icon_sizes})
  install(FILES "${desktop_build}/icons/${size}x${size}/apps/modcatalog.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${desktop_build}/modcatalog.1.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")
install(FILES "${PROJECT_SOURCE_DIR}/debian/copyright" "${desktop_build}/changelog.gz" "${PROJECT_SOURCE_DIR}/docs/headless.md"
        DESTINATION "${CMAKE_INSTALL_DOCDIR}")
