# Writes the manual page from the program's own --help, as the installed program prints it: a copy
# of the program is run from a staging folder that stands for the install prefix, so that its help
# names PREFIX/share/modcatalog/assets and PREFIX/share/doc/modcatalog/headless.md, and the staging
# folder is then written as the prefix. A cross-built program runs under the build's emulator. With
# SOURCE_DATE_EPOCH set, help2man dates the page from it, and gzip -n stores no time: the same
# sources give the same bytes in any folder.
# Run with cmake -P, given PROGRAM, HELP2MAN, GZIP, INCLUDE, PREFIX, OUTPUT and EMULATOR
# (a ;-list, empty for a native build).
# A fresh folder of its own whose name has no space: help2man writes a path with a space as two words,
# which the prefix would then no longer replace.
execute_process(COMMAND mktemp -d -t "modcatalog-man.XXXXXXXX" OUTPUT_VARIABLE STAGE OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "mktemp could not make a staging folder for the manual page")
endif()
file(MAKE_DIRECTORY "${STAGE}/bin")
file(COPY_FILE "${PROGRAM}" "${STAGE}/bin/modcatalog")
file(CHMOD "${STAGE}/bin/modcatalog" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE)
# Run by a relative name from the staging folder, since help2man hands the program's name to a shell
# unquoted and a build folder's name may hold a space.
set(run "./bin/modcatalog")
if(EMULATOR)
  # help2man names the page after the program it runs: a wrapper of the same name in its own folder.
  file(MAKE_DIRECTORY "${STAGE}/emulated")
  list(JOIN EMULATOR "\" \"" emulator_words)
  file(WRITE "${STAGE}/emulated/modcatalog" "#!/bin/sh\nexec \"${emulator_words}\" \"${STAGE}/bin/modcatalog\" \"$@\"\n")
  file(CHMOD "${STAGE}/emulated/modcatalog" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  set(run "./emulated/modcatalog")
endif()
get_filename_component(page "${OUTPUT}" NAME_WLE)
set(unzipped "${STAGE}/${page}")
execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=1 --name "a catalogue of Minecraft mods and skins"
          --include "${INCLUDE}" --output "${unzipped}" "${run}"
  WORKING_DIRECTORY "${STAGE}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "help2man could not write the manual page from ${run} --help")
endif()
file(READ "${unzipped}" text)
# help2man writes a minus sign as \- in roff.
string(REPLACE "-" "\\-" roff_stage "${STAGE}")
string(REPLACE "-" "\\-" roff_prefix "${PREFIX}")
string(REPLACE "${roff_stage}" "${roff_prefix}" text "${text}")
string(REPLACE "${STAGE}" "${PREFIX}" text "${text}")
file(WRITE "${unzipped}" "${text}")
execute_process(COMMAND "${GZIP}" -9nf "${unzipped}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip could not compress ${unzipped}")
endif()
file(COPY_FILE "${unzipped}.gz" "${OUTPUT}")
file(REMOVE_RECURSE "${STAGE}")
