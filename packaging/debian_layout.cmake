# SPDX-License-Identifier: MIT
# Run by CPack on the staged install, before it packs the .deb: Debian keeps a game's programs
# in /usr/games (the game still finds its data in ../share/tumbix from there), has the licence
# in the copyright file alone, and strips the compiler's .comment section as its own tools do.
set(root "${CPACK_TEMPORARY_DIRECTORY}/usr")
file(GLOB programs "${root}/bin/*")
file(MAKE_DIRECTORY "${root}/games")
set(binaries "")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME)
  file(RENAME "${program}" "${root}/games/${name}")
  list(APPEND binaries "${root}/games/${name}")
endforeach()
file(GLOB_RECURSE modules "${root}/lib/*.so")
foreach(binary IN LISTS binaries modules)
  execute_process(COMMAND "${CPACK_TUMBIX_STRIP}" --remove-section=.comment "${binary}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "cannot strip ${binary}")
  endif()
endforeach()
file(REMOVE_RECURSE "${root}/bin")
file(REMOVE "${root}/share/doc/tumbix/LICENSE")
