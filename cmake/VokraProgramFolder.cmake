# The build tree's program folder, laid out like the installed share/vokra/:
# lang/, help/, make/ and the seed profile vokra.CFG point at the sources,
# and the plugins are built straight into it (plugins/CMakeLists.txt), so a
# program started from the build tree finds everything the way an installed
# one does.
set(VOKRA_BUILD_PROGRAM_DIR ${CMAKE_BINARY_DIR}/share/vokra)
file(MAKE_DIRECTORY ${VOKRA_BUILD_PROGRAM_DIR})
foreach(folder lang help make vokra.CFG)
  if(NOT IS_SYMLINK ${VOKRA_BUILD_PROGRAM_DIR}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data/${folder} ${VOKRA_BUILD_PROGRAM_DIR}/${folder} SYMBOLIC)
  endif()
endforeach()
