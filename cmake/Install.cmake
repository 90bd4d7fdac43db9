# Installing into a prefix (cmake --install build --prefix DIR) and the Debian package
# (cpack in the build folder): programs in bin/, the shipped data in share/quarrystep/
# (only read; the game writes to the player's XDG folders), the desktop entry, the
# AppStream metainfo, the hicolor icons made by tools/assetgen and the manual pages of
# the game and the level tool.
include(GNUInstallDirs)
set(QS_APP_ID org.quarrystep.Quarrystep)

install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quarrystep
  PATTERN icons EXCLUDE
  PATTERN Save EXCLUDE
  PATTERN origin2.dat EXCLUDE
  PATTERN "*.tmp-*" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${QS_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${QS_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Manual page and Debian's documentation files, compressed as Debian expects.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(QS_PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${QS_PACKAGING_OUT})
add_custom_command(OUTPUT ${QS_PACKAGING_OUT}/quarrystep-levels.6.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_SOURCE_DIR}/packaging/quarrystep-levels.6 > ${QS_PACKAGING_OUT}/quarrystep-levels.6.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/quarrystep-levels.6)
add_custom_command(OUTPUT ${QS_PACKAGING_OUT}/quarrystep.6.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_SOURCE_DIR}/packaging/quarrystep.6 > ${QS_PACKAGING_OUT}/quarrystep.6.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/quarrystep.6)
add_custom_command(OUTPUT ${QS_PACKAGING_OUT}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_SOURCE_DIR}/packaging/changelog > ${QS_PACKAGING_OUT}/changelog.gz
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog)
add_custom_target(packaging_docs ALL DEPENDS
  ${QS_PACKAGING_OUT}/quarrystep.6.gz ${QS_PACKAGING_OUT}/quarrystep-levels.6.gz ${QS_PACKAGING_OUT}/changelog.gz)
install(FILES ${QS_PACKAGING_OUT}/quarrystep.6.gz ${QS_PACKAGING_OUT}/quarrystep-levels.6.gz
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${QS_PACKAGING_OUT}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quarrystep)

# The Debian package.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarrystep)
set(CPACK_PACKAGE_VERSION 0.5.0)
set(CPACK_PACKAGE_CONTACT "The Quarrystep developers <maintainers@quarrystep.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "box-pushing puzzle game in a 3D stone quarry")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A worker walks a 10 x 10 board in a stone quarry at dusk and pushes boxes
 onto their places: 100 levels, a move counter, undo, level navigation and a
 board editor for the player's own maps, with sound effects and MIDI music.
 The package also holds quarrystep-levels, a tool that shows, converts,
 checks and solves level files.")
# Section misc: Debian files games under /usr/games, while this package keeps its
# programs in bin/.
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read at run time, not linked: the General MIDI sound font for the music, the fonts of
# the captions and the software OpenGL driver for machines without another.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "timgm6mb-soundfont | fluid-soundfont-gm, fonts-dejavu-core, libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
