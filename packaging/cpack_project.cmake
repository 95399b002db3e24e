# Read by cpack itself, before it packs.

# Without dpkg-shlibdeps, or the `file` it finds the binary with, cpack would
# quietly make a package that depends on none of the libraries the game needs.
if(CPACK_GENERATOR STREQUAL "DEB")
  foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool})
    if(NOT found_${tool})
      message(FATAL_ERROR "${tool} is missing, so the package would not say which libraries "
                          "the game needs: install dpkg-dev and file")
    endif()
  endforeach()
endif()

# Two builds of one commit make the same package, byte for byte: every file
# dated at the last commit unless SOURCE_DATE_EPOCH says otherwise.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(
    COMMAND git -C "${CPACK_NOVAFERRY_SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE status)
  if(status EQUAL 0 AND epoch MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
  endif()
endif()
