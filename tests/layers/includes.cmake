# Every #include of a layer reaches only that layer and the layers below it,
# and only the bindings reach platform headers.
#   cmake -DSOURCE=<project folder> -P includes.cmake
set(standard "^[a-z_0-9]+$")
# folder | quoted prefixes it may include | what it may include in <>
set(layers
  "rules|rules/|${standard}"
  "core|rules/ core/|${standard}"
  "assets|core/ assets/|${standard}|^SDL[a-z_]*\\.h$|^gif_lib\\.h$"
  # The driver reads and writes file descriptors itself, the same way in
  # all of its builds.
  "tools/replay|rules/ core/ assets/ tools/replay/|${standard}|^unistd\\.h$|^fcntl\\.h$|^io\\.h$"
  "tools/draw_assets|core/|.*"
  "tools/draw_glyphs|core/ tools/draw_glyphs/|.*"
  "harness|rules/ core/ assets/ harness/|.*"
  "screen|rules/ core/ assets/ screen/|.*"
  "web|rules/ core/ assets/ web/|${standard}|^emscripten(/[a-z_0-9]+)?\\.h$"
  "windows|rules/ core/ assets/ windows/|${standard}|^windows\\.h$|^windowsx\\.h$|^xinput\\.h$"
  "packaging|core/ assets/|.*"
)

set(failures "")
foreach(layer IN LISTS layers)
  string(REPLACE "|" ";" fields "${layer}")
  list(POP_FRONT fields folder prefixes)
  separate_arguments(prefixes)
  file(GLOB_RECURSE files ${SOURCE}/${folder}/*.h ${SOURCE}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} lines REGEX "^#include ")
    foreach(line IN LISTS lines)
      file(RELATIVE_PATH shown ${SOURCE} ${file})
      if(line MATCHES "^#include \"([^\"]+)\"")
        set(header ${CMAKE_MATCH_1})
        # A bare name is a neighbour in the same folder.
        set(allowed FALSE)
        if(NOT header MATCHES "/")
          set(allowed TRUE)
        endif()
        foreach(prefix IN LISTS prefixes)
          string(FIND "${header}" "${prefix}" at)
          if(at EQUAL 0)
            set(allowed TRUE)
          endif()
        endforeach()
      elseif(line MATCHES "^#include <([^>]+)>")
        set(header ${CMAKE_MATCH_1})
        set(allowed FALSE)
        foreach(pattern IN LISTS fields)
          if(header MATCHES "${pattern}")
            set(allowed TRUE)
          endif()
        endforeach()
      endif()
      if(NOT allowed)
        string(APPEND failures "${shown}: ${line} reaches out of its layer\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
