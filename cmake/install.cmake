# The CMake package (find_package(Quorant 1.1)), the demo installation and
# the documents. The targets install themselves beside their definitions.
include(CMakePackageConfigHelpers)

set(quorant_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Quorant)
install(EXPORT QuorantTargets NAMESPACE Quorant:: DESTINATION ${quorant_cmake_dir}
  FILE QuorantTargets.cmake COMPONENT development)
configure_package_config_file(cmake/QuorantConfig.cmake.in ${PROJECT_BINARY_DIR}/QuorantConfig.cmake
  INSTALL_DESTINATION ${quorant_cmake_dir})
# The package's version is the interface's: a program built against 1.x
# runs with any later 1.x.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/QuorantConfigVersion.cmake
  VERSION ${QUORANT_INTERFACE_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/QuorantConfig.cmake ${PROJECT_BINARY_DIR}/QuorantConfigVersion.cmake
  DESTINATION ${quorant_cmake_dir} COMPONENT development)

# pkg-config's quorant, relocatable like the CMake package.
file(RELATIVE_PATH QUORANT_PC_TO_PREFIX /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
string(REGEX REPLACE "/$" "" QUORANT_PC_TO_PREFIX "${QUORANT_PC_TO_PREFIX}")
configure_file(cmake/quorant.pc.in ${PROJECT_BINARY_DIR}/quorant.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/quorant.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT development)

# The demo as a panel has it; the scripts that made its pictures and pages
# stay in the source tree.
install(DIRECTORY demo/ DESTINATION ${CMAKE_INSTALL_DATADIR}/quorant/demo COMPONENT viewer
  PATTERN .gitattributes EXCLUDE
  PATTERN tools EXCLUDE)
# The documents as the source tree has them, so that every link between
# them, and to the screenshots, holds where they are installed.
set(quorant_doc_dir ${CMAKE_INSTALL_DATADIR}/doc/libquorant-dev)
install(FILES README.md DESTINATION ${quorant_doc_dir} COMPONENT development)
install(DIRECTORY docs/ DESTINATION ${quorant_doc_dir}/docs COMPONENT development
  FILES_MATCHING PATTERN *.md PATTERN *.png)
