# Debian packages through CPack (`cpack -G DEB` in a build configured with
# CMAKE_INSTALL_PREFIX=/usr; scripts/package.sh does it all):
#   libquorant1     the component's library libquorant.so.1 (named for
#                   its SONAME, so two major versions install side by side)
#   libquorant-dev  the headers, libquorant.so, the CMake package, the Qt
#                   Designer plugin
#   quorant-viewer  quorant-viewer, quorant-check and the demo installation
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorant)
set(CPACK_PACKAGE_VENDOR "The Quorant developers")
set(CPACK_PACKAGE_CONTACT "Quorant developers <quorant@quorant.example>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL runtime development viewer)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# The programs' dpkg-shlibdeps finds libquorant.so.1 in the runtime
# package's tree beside theirs (the viewer depends on that package by name).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ../runtime${CPACK_PACKAGING_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libquorant${QUORANT_INTERFACE_MAJOR})
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "catalogue view for machine operator panels (library)
libquorant.so.${QUORANT_INTERFACE_MAJOR}, the catalogue view that an operator panel embeds in one of its
screens: the maker's header, a heading, the machine's HTML catalogue in a
Qt WebEngine browser, and the maker's footer with its numbered buttons.")
# The browser engine draws with a sans-serif font of its own choice.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_DEPENDS "fonts-dejavu-core")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libquorant-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEVELOPMENT_DEPENDS runtime)
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "catalogue view for machine operator panels (development files)
The headers, libquorant.so and the CMake package (find_package(Quorant)),
its documentation, and a Qt Designer plugin that puts the catalogue view
in Designer's widget box.")
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "qt6-base-dev")

set(CPACK_DEBIAN_VIEWER_PACKAGE_NAME quorant-viewer)
set(CPACK_DEBIAN_VIEWER_PACKAGE_SECTION misc)
set(CPACK_COMPONENT_VIEWER_DEPENDS runtime)
# The kiosk service's compositor and the viewer's Wayland platform.
set(CPACK_DEBIAN_VIEWER_PACKAGE_RECOMMENDS "cage, qt6-wayland")
# /etc/default/quorant-kiosk: kept on upgrades, removed on purge only.
set(CPACK_DEBIAN_VIEWER_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/viewer/conffiles)
set(CPACK_COMPONENT_VIEWER_DESCRIPTION "catalogue view for machine operator panels (viewer and demo)
quorant-viewer shows the catalogue view of an installation in a window,
and the bundled demo installation (two machines) without one;
quorant-check reports what a panel will show of an installation and what
is wrong with it.")

# Every package carries the copyright file and the changelog that Debian
# wants in its documentation folder; the programs their manual pages.
set(quorant_changelog ${PROJECT_BINARY_DIR}/packaging/changelog.gz)
set(quorant_manuals ${PROJECT_BINARY_DIR}/packaging/quorant-viewer.1.gz
  ${PROJECT_BINARY_DIR}/packaging/quorant-check.1.gz)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
foreach(pair "packaging/changelog;${quorant_changelog}"
    "packaging/quorant-viewer.1;${PROJECT_BINARY_DIR}/packaging/quorant-viewer.1.gz"
    "packaging/quorant-check.1;${PROJECT_BINARY_DIR}/packaging/quorant-check.1.gz")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  execute_process(COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${source}
    OUTPUT_FILE ${compressed} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  ${PROJECT_SOURCE_DIR}/packaging/quorant-viewer.1 ${PROJECT_SOURCE_DIR}/packaging/quorant-check.1)
foreach(component runtime development viewer)
  string(TOUPPER ${component} upper)
  set(package ${CPACK_DEBIAN_${upper}_PACKAGE_NAME})
  install(FILES packaging/copyright ${quorant_changelog}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
install(FILES ${quorant_manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT viewer)
# The library lies in the linker's own folder: the runtime package tells
# ldconfig by a trigger. Its symbols file tells dpkg-shlibdeps which
# release of libquorant1 a program needs for the symbols it uses; the
# shlibs file, which older tools read, any release from this one on.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/triggers
  ${PROJECT_SOURCE_DIR}/packaging/symbols)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
