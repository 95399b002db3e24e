# Install steps that depend on the prefix actually installed to, which only
# the install script knows: `cmake --install --prefix` and the package's
# staging both set it after configuration.

# `dir` under `prefix`, unless it is absolute already.
function(novaferry_under_prefix out prefix dir)
  cmake_path(ABSOLUTE_PATH dir BASE_DIRECTORY "${prefix}" NORMALIZE OUTPUT_VARIABLE full)
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

# Exec names the game by its full path: the games folder is not on every PATH.
function(novaferry_write_desktop_entry template output game)
  if(game MATCHES "[\"`$\\\\%]")
    message(FATAL_ERROR "a desktop entry cannot start ${game}: "
                        "install to a path without \", `, $, \\ or %")
  endif()
  if(game MATCHES "[ \t]")
    set(game "\"${game}\"")
  endif()
  set(GAME "${game}")
  configure_file("${template}" "${output}" @ONLY)
endfunction()

function(novaferry_install_desktop_entry template staged bindir datadir)
  novaferry_under_prefix(games "${CMAKE_INSTALL_PREFIX}" "${bindir}")
  novaferry_under_prefix(data "${CMAKE_INSTALL_PREFIX}" "${datadir}")
  novaferry_write_desktop_entry("${template}" "${staged}" "${games}/novaferry")
  file(INSTALL "${staged}" DESTINATION "${data}/applications")
endfunction()

# A stripped install (`--strip`, and the package) also drops the sections
# that Debian's own stripping drops: .comment only names the compiler.
function(novaferry_strip_notes strip bindir)
  if(CMAKE_INSTALL_DO_STRIP)
    novaferry_under_prefix(games "${CMAKE_INSTALL_PREFIX}" "${bindir}")
    execute_process(
      COMMAND "${strip}" --remove-section=.comment --remove-section=.note
              "$ENV{DESTDIR}${games}/novaferry"
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endfunction()
