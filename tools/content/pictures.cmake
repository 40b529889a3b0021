# The game's pictures, rendered with POV-Ray from the scenes in assets/pictures and
# finished by the Python scripts in pictures/:
#   records ground, vellara_piece_2, vellara_piece_1, piece_1, piece_2, classic, and the
#   geometric figure set's vellara_piece_4, vellara_piece_3, piece_3
#   ${CMAKE_BINARY_DIR}/content/launcher.jpg   the launcher picture, 630 x 360
#   ${CMAKE_BINARY_DIR}/content/launcher_figures.txt   where each figure stands in it
#   ${CMAKE_BINARY_DIR}/content/icon.png       the program icon, 256 x 256 RGBA
#   ${CMAKE_BINARY_DIR}/content/icons/          the desktop icons, hicolor layout
#                                               (SIZExSIZE/apps/vellara-chess.png)
# The renders do not depend on the build kind and go to ${VELLARA_CONTENT_CACHE}/pictures,
# which all build trees share; each render depends only on its own sources.

find_program(VELLARA_POVRAY povray REQUIRED)
vellara_require_python(PIL "import PIL")
find_file(VELLARA_TITLE_FONT P052-Bold.otf PATHS /usr/share/fonts/opentype/urw-base35
          NO_DEFAULT_PATH REQUIRED)
find_file(VELLARA_DIAGRAM_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu
          NO_DEFAULT_PATH REQUIRED)

set(pic_scenes ${PROJECT_SOURCE_DIR}/assets/pictures)
set(pic_tools ${CMAKE_CURRENT_SOURCE_DIR}/pictures)
set(pic_cache ${VELLARA_CONTENT_CACHE}/pictures)
set(pic_work ${CMAKE_BINARY_DIR}/content/pictures)
set(pic_python ${VELLARA_CONTENT_PYTHON} -B)
set(pic_render_tools ${pic_tools}/povray.py ${pic_tools}/board_camera.py ${pic_tools}/layout.py)

# The board geometry as the game has it, for the cameras and anchors.
add_custom_command(
  OUTPUT ${pic_cache}/geometry.json
  COMMAND ${CMAKE_COMMAND} -E make_directory ${pic_cache} ${pic_work}
  COMMAND vellara-geometry ${pic_work}/geometry.json
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${pic_work}/geometry.json ${pic_cache}/geometry.json
  DEPENDS ${PROJECT_SOURCE_DIR}/src/ui/board_geometry.cpp
          ${PROJECT_SOURCE_DIR}/src/ui/board_geometry.h
          ${PROJECT_SOURCE_DIR}/src/ui/sprite_geometry.cpp
          ${PROJECT_SOURCE_DIR}/src/ui/sprite_geometry.h
          ${PROJECT_SOURCE_DIR}/tools/geometry/main.cpp
  COMMENT "Exporting the board geometry"
  VERBATIM)
set(geometry ${pic_cache}/geometry.json)

# Figures: one render of each pattern for the board and one as a portrait, for each set:
# the carved set (1) into figures/, the geometric set (2) into figures_geometric/.
set(figure_sources ${geometry} ${pic_scenes}/figure.pov ${pic_scenes}/pieces.inc
    ${pic_scenes}/pieces_geometric.inc ${pic_scenes}/materials.inc ${pic_scenes}/lights.inc
    ${pic_tools}/render_figure.py ${pic_render_tools})
function(vellara_figure_renders set folder out_var)
  set(renders)
  foreach(p RANGE 0 11)
    set(board ${pic_cache}/${folder}/board_${p}.png)
    set(portrait ${pic_cache}/${folder}/portrait_${p}.png)
    add_custom_command(
      OUTPUT ${board} ${portrait}
      COMMAND ${pic_python} ${pic_tools}/render_figure.py ${pic_scenes}/figure.pov ${geometry} ${p}
              ${board} ${portrait} --declare FigureSet=${set}
      DEPENDS ${figure_sources}
      COMMENT "Rendering figure ${p} of set ${set}"
      VERBATIM)
    list(APPEND renders ${board} ${portrait})
  endforeach()
  set(${out_var} ${renders} PARENT_SCOPE)
endfunction()
vellara_figure_renders(1 figures figure_renders)
vellara_figure_renders(2 figures_geometric geometric_renders)

# Scenes: NAME SCENE WIDTH HEIGHT then the render options.
function(vellara_picture_render name scene width height)
  add_custom_command(
    OUTPUT ${pic_cache}/scenes/${name}.png
    COMMAND ${pic_python} ${pic_tools}/render_scene.py ${pic_scenes}/${scene}
            ${pic_cache}/scenes/${name}.png ${width} ${height} ${ARGN}
    DEPENDS ${pic_scenes}/${scene} ${pic_scenes}/pieces.inc ${pic_scenes}/materials.inc
            ${pic_scenes}/lights.inc ${pic_scenes}/board.inc ${pic_scenes}/scenery.inc
            ${pic_tools}/render_scene.py
            ${pic_render_tools} ${geometry}
    COMMENT "Rendering ${name}"
    VERBATIM)
endfunction()
vellara_picture_render(title showcase.pov 1024 768 --declare Shot=1)
vellara_picture_render(backdrop showcase.pov 1024 768 --declare Shot=3)
# The game backgrounds are lit by radiosity; one thread each keeps their renders repeatable
# (the build runs other renders beside them).
vellara_picture_render(fortress fortress.pov 1024 768 --geometry ${geometry} --shift 0 0
                       --threads 1)
vellara_picture_render(town town.pov 1024 768 --geometry ${geometry} --shift 13 73 --threads 1)
vellara_picture_render(library library.pov 1024 768 --geometry ${geometry} --shift 14 68
                       --threads 1)
vellara_picture_render(classic_wood classic.pov 800 800 --declare Style=1)
vellara_picture_render(classic_marble classic.pov 800 800 --declare Style=2)
# Not scenes/launcher.png: older commits, built beside this tree with the same cache by the
# side-by-side benches, render their own launcher picture under that name.
vellara_picture_render(launcher_board launcher.pov 630 360)
vellara_picture_render(launcher_figures launcher.pov 630 360 --declare FigureMask=1
                       --antialias 0)

set(pack_tool $<TARGET_FILE:vellara-pack>)
set(pic_finish_tools ${pic_tools}/imaging.py ${pic_tools}/records.py ${pic_tools}/layout.py)

add_custom_command(
  OUTPUT ${pic_work}/vellara_piece_2.rec ${pic_work}/vellara_piece_1.rec ${pic_work}/piece_1.rec
         ${CMAKE_BINARY_DIR}/content/icon.png
  COMMAND ${pic_python} ${pic_tools}/figures.py ${pic_cache}/figures ${pack_tool} ${pic_work}
          vellara_piece_2 vellara_piece_1 piece_1 --icon ${CMAKE_BINARY_DIR}/content/icon.png
  DEPENDS ${figure_renders} ${pic_tools}/figures.py ${pic_finish_tools} vellara-pack
  COMMENT "Cutting the figure sheets"
  VERBATIM)
add_custom_command(
  OUTPUT ${pic_work}/vellara_piece_4.rec ${pic_work}/vellara_piece_3.rec ${pic_work}/piece_3.rec
  COMMAND ${pic_python} ${pic_tools}/figures.py ${pic_cache}/figures_geometric ${pack_tool}
          ${pic_work} vellara_piece_4 vellara_piece_3 piece_3
  DEPENDS ${geometric_renders} ${pic_tools}/figures.py ${pic_finish_tools} vellara-pack
  COMMENT "Cutting the geometric figure sheets"
  VERBATIM)
add_custom_command(
  OUTPUT ${pic_work}/piece_2.rec
  COMMAND ${pic_python} ${pic_tools}/diagram.py ${VELLARA_DIAGRAM_FONT} ${pack_tool} ${pic_work}
  DEPENDS ${pic_tools}/diagram.py ${pic_finish_tools} vellara-pack
  COMMENT "Drawing the classic board's pieces"
  VERBATIM)
add_custom_command(
  OUTPUT ${pic_work}/ground.rec
  COMMAND ${pic_python} ${pic_tools}/ground.py ${geometry} ${pic_cache}/scenes
          ${VELLARA_TITLE_FONT} ${pack_tool} ${pic_work}
  DEPENDS ${pic_cache}/scenes/title.png ${pic_cache}/scenes/backdrop.png
          ${pic_cache}/scenes/fortress.png ${pic_cache}/scenes/town.png
          ${pic_cache}/scenes/library.png ${geometry}
          ${pic_tools}/ground.py ${pic_tools}/board_camera.py ${pic_finish_tools} vellara-pack
  COMMENT "Finishing the backgrounds"
  VERBATIM)
add_custom_command(
  OUTPUT ${pic_work}/classic.rec
  COMMAND ${pic_python} ${pic_tools}/classic.py ${pic_cache}/scenes ${VELLARA_TITLE_FONT}
          ${pack_tool} ${pic_work}
  DEPENDS ${pic_cache}/scenes/classic_wood.png ${pic_cache}/scenes/classic_marble.png
          ${pic_tools}/classic.py ${pic_finish_tools} vellara-pack
  COMMENT "Lettering the classic boards"
  VERBATIM)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/content/launcher.jpg ${CMAKE_BINARY_DIR}/content/launcher_figures.txt
  COMMAND ${pic_python} ${pic_tools}/launcher.py ${pic_cache}/scenes/launcher_board.png
          ${pic_cache}/scenes/launcher_figures.png ${VELLARA_TITLE_FONT}
          ${CMAKE_BINARY_DIR}/content/launcher.jpg ${CMAKE_BINARY_DIR}/content/launcher_figures.txt
  DEPENDS ${pic_cache}/scenes/launcher_board.png ${pic_cache}/scenes/launcher_figures.png
          ${pic_tools}/launcher.py
  COMMENT "Lettering the launcher picture"
  VERBATIM)

# The desktop icons: the window icon's figure rendered at each size, small sizes
# outlined.
set(VELLARA_ICON_SIZES 16 24 32 48 64 128 256 CACHE INTERNAL "Sizes of the desktop icons")
set(VELLARA_ICON_DIR ${CMAKE_BINARY_DIR}/content/icons CACHE INTERNAL
    "The desktop icons, SIZExSIZE/apps/vellara-chess.png")
set(icon_renders)
set(icon_files)
foreach(size IN LISTS VELLARA_ICON_SIZES)
  list(APPEND icon_renders ${pic_cache}/icons/knight_${size}.png)
  list(APPEND icon_files ${VELLARA_ICON_DIR}/${size}x${size}/apps/vellara-chess.png)
endforeach()
add_custom_command(
  OUTPUT ${icon_renders}
  COMMAND ${pic_python} ${pic_tools}/render_icon.py ${pic_scenes}/figure.pov ${geometry}
          ${pic_cache}/icons ${VELLARA_ICON_SIZES}
  DEPENDS ${geometry} ${pic_scenes}/figure.pov ${pic_scenes}/pieces.inc
          ${pic_scenes}/materials.inc ${pic_scenes}/lights.inc ${pic_tools}/render_icon.py
          ${pic_tools}/imaging.py ${pic_render_tools}
  COMMENT "Rendering the desktop icons"
  VERBATIM)
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND ${pic_python} ${pic_tools}/icons.py ${pic_cache}/icons ${VELLARA_ICON_DIR}
          ${VELLARA_ICON_SIZES}
  DEPENDS ${icon_renders} ${pic_tools}/icons.py ${pic_tools}/imaging.py
  COMMENT "Finishing the desktop icons"
  VERBATIM)

add_custom_target(content_pictures ALL
  DEPENDS ${pic_work}/vellara_piece_2.rec ${pic_work}/vellara_piece_1.rec ${pic_work}/piece_1.rec
          ${pic_work}/vellara_piece_4.rec ${pic_work}/vellara_piece_3.rec ${pic_work}/piece_3.rec
          ${pic_work}/piece_2.rec ${pic_work}/ground.rec ${pic_work}/classic.rec
          ${CMAKE_BINARY_DIR}/content/launcher.jpg ${CMAKE_BINARY_DIR}/content/launcher_figures.txt
          ${CMAKE_BINARY_DIR}/content/icon.png ${icon_files})

# Backgrounds are opaque; the sprites keep their alpha.
vellara_content_record(KEY ground KIND image FILE ${pic_work}/ground.rec
                       ALPHALEVEL none DEPENDS content_pictures)
vellara_content_record(KEY vellara_piece_2 KIND image FILE ${pic_work}/vellara_piece_2.rec
                       DEPENDS content_pictures)
vellara_content_record(KEY vellara_piece_1 KIND image FILE ${pic_work}/vellara_piece_1.rec
                       DEPENDS content_pictures)
vellara_content_record(KEY piece_1 KIND image FILE ${pic_work}/piece_1.rec
                       DEPENDS content_pictures)
vellara_content_record(KEY piece_2 KIND image FILE ${pic_work}/piece_2.rec
                       DEPENDS content_pictures)
vellara_content_record(KEY classic KIND image FILE ${pic_work}/classic.rec
                       ALPHALEVEL none DEPENDS content_pictures)
vellara_content_record(KEY vellara_piece_4 KIND image FILE ${pic_work}/vellara_piece_4.rec
                       DEPENDS content_pictures)
vellara_content_record(KEY vellara_piece_3 KIND image FILE ${pic_work}/vellara_piece_3.rec
                       DEPENDS content_pictures)
vellara_content_record(KEY piece_3 KIND image FILE ${pic_work}/piece_3.rec
                       DEPENDS content_pictures)
