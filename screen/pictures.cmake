# The game's pictures: decoded with SDL2_image from the copies built into the binary.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)

add_library(novaferry_pictures STATIC ${CMAKE_CURRENT_LIST_DIR}/pictures.cpp)
target_include_directories(novaferry_pictures PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(novaferry_pictures
  PUBLIC SDL2::SDL2
  PRIVATE novaferry_assets novaferry_picture_decoder SDL2_image::SDL2_image)
