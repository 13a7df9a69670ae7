# What `cmake --install` puts where, by the GNU folders: the program in bin/, its drawing module in
# the (multiarch) library folder's modcatalog/, and the built assets, the scene files and the scenarios in
# share/modcatalog/, where the installed program looks for them relative to itself.
install(TARGETS modcatalog RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(TARGETS modcatalog_drawing LIBRARY DESTINATION "${MODCATALOG_MODULE_DIR}")
install(DIRECTORY "${MODCATALOG_BUILD_ASSETS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/modcatalog/assets")
install(DIRECTORY "${MODCATALOG_SCENES_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/modcatalog/scenes")
install(DIRECTORY "${MODCATALOG_SCENARIOS_DIR}/" DESTINATION "${CMAKE_INSTALL_DATADIR}/modcatalog/scenarios")
