# Draws every picture afresh and requires the committed files, byte for byte, so that the
# drawing tool and the files under assets/ never drift apart.
#   cmake -DTOOL=<novaferry-draw-assets> -DASSETS=<source assets dir> -DOUT=<scratch dir> -P ...
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${TOOL} ${OUT} RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "the drawing tool failed: ${drawn}")
endif()

file(GLOB_RECURSE fresh RELATIVE ${OUT} ${OUT}/*)
file(GLOB committed RELATIVE ${ASSETS} ${ASSETS}/*.gif ${ASSETS}/*.ico ${ASSETS}/icons/*.png)
list(SORT fresh)
list(SORT committed)
if(NOT fresh STREQUAL committed)
  message(FATAL_ERROR "the tool draws [${fresh}] but assets/ holds [${committed}]")
endif()
foreach(file IN LISTS fresh)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${file} ${ASSETS}/${file}
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(SEND_ERROR "assets/${file} is not what the drawing tool draws; "
                       "redraw it with the redraw-assets target and commit it")
  endif()
endforeach()
