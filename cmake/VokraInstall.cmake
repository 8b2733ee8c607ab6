# The installed tree and the Debian package.
#
#   bin/                      vokra, vokra-cli, vokra-make
#   share/vokra/              the program folder: lang/, help/, make/, plugins, vokra.CFG
#   share/applications/       vokra.desktop
#   share/icons/hicolor/scalable/apps/vokra.svg
#   share/metainfo/           the AppStream file
#   share/man/man1/           vokra.1, vokra-cli.1, vokra-make.1
include(GNUInstallDirs)

foreach(program vokra vokra-cli vokra-make)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

set(VOKRA_INSTALL_PROGRAM_DIR ${CMAKE_INSTALL_DATADIR}/vokra)
foreach(folder lang help make)
  if(EXISTS ${CMAKE_SOURCE_DIR}/data/${folder})
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/${folder} DESTINATION ${VOKRA_INSTALL_PROGRAM_DIR})
  endif()
endforeach()
# The seed of the per-user settings file, copied on the first start.
install(FILES ${CMAKE_SOURCE_DIR}/data/vokra.CFG DESTINATION ${VOKRA_INSTALL_PROGRAM_DIR})
# The plugins install themselves into the same folder (plugins/CMakeLists.txt).

set(desktop ${CMAKE_SOURCE_DIR}/data/desktop)
install(FILES ${desktop}/vokra.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop}/vokra.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${desktop}/io.github.vokra.Vokra.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/data/man/vokra.1 ${CMAKE_SOURCE_DIR}/data/man/vokra-cli.1
              ${CMAKE_SOURCE_DIR}/data/man/vokra-make.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME vokra)
set(CPACK_PACKAGE_VENDOR "Vokra developers")
set(CPACK_PACKAGE_CONTACT "Vokra developers <vokra@localhost>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bilingual English-Czech desktop dictionary")
# One string: separate arguments would make a list, joined with ";" in the
# control file.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Vokra looks words up while you type and shows the dictionary around them\n"
    "with translations, word types, labels and pronunciations, in both\n"
    "directions. The dictionary data is made from Debian's free sources on the\n"
    "first start.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries come from shlibdeps; these are the data vokra-make reads on the
# first start, which no library link shows.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "dict-freedict-eng-ces, hunspell-en-us, hunspell-cs, espeak-ng-data, mythes-cs, wordnet-base")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core")
include(CPack)
