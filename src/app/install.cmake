# cmake --install: the program and its music in libexec/vellara-chess (the music is read
# from the executable's folder), vellara.dat and vellara.def in share/vellara-chess (read
# from the working folder), and bin/vellara-chess, a script that starts the program from
# that data folder. Beside them: the engine's command line, the desktop entry, the icons,
# the AppStream metadata and the manual pages.
#
# VELLARA_GAMES_LAYOUT selects Debian's folders for games instead: the scripts in games/,
# the program in lib/games/vellara-chess, and the data with the music in
# share/games/vellara-chess, linked into the program's folder.
#
# The rules are added once the whole project has been read: the engine and the icons come
# from folders configured after this one.
option(VELLARA_GAMES_LAYOUT "Install into Debian's folders for games" OFF)
function(vellara_install_rules)
  include(GNUInstallDirs)
  if(VELLARA_GAMES_LAYOUT)
    set(bin_dir games)
    set(program_dir lib/games/vellara-chess)
    set(data_dir share/games/vellara-chess)
    set(music_dir ${data_dir})
  else()
    set(bin_dir ${CMAKE_INSTALL_BINDIR})
    set(program_dir ${CMAKE_INSTALL_LIBEXECDIR}/vellara-chess)
    set(data_dir ${CMAKE_INSTALL_DATADIR}/vellara-chess)
    set(music_dir ${program_dir})
  endif()

  install(TARGETS vellara-chess RUNTIME DESTINATION ${program_dir})
  set(music_files title_theme.mp3 main_theme.mp3)
  foreach(file IN LISTS music_files)
    install(FILES ${CMAKE_BINARY_DIR}/bin/${file} DESTINATION ${music_dir} OPTIONAL)
  endforeach()
  if(NOT music_dir STREQUAL program_dir)
    file(RELATIVE_PATH music_from_program /${program_dir} /${music_dir})
    foreach(file IN LISTS music_files)
      install(CODE "
        set(link \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program_dir}/${file}\")
        if(EXISTS \"${CMAKE_BINARY_DIR}/bin/${file}\")
          message(STATUS \"Installing: \${link} -> ${music_from_program}/${file}\")
          file(CREATE_LINK \"${music_from_program}/${file}\" \"\${link}\" SYMBOLIC)
        endif()")
    endforeach()
  endif()
  install(FILES ${CMAKE_BINARY_DIR}/bin/vellara.dat ${CMAKE_BINARY_DIR}/bin/vellara.def
          DESTINATION ${data_dir})
  # The translations, where the game looks for them: beside the content.
  install(DIRECTORY ${CMAKE_BINARY_DIR}/bin/locale DESTINATION ${data_dir} OPTIONAL)
  file(RELATIVE_PATH VELLARA_BIN_TO_PROGRAM /${bin_dir} /${program_dir})
  file(RELATIVE_PATH VELLARA_BIN_TO_DATA /${bin_dir} /${data_dir})
  configure_file(${PROJECT_SOURCE_DIR}/src/app/vellara-chess.sh.in
                 ${PROJECT_BINARY_DIR}/src/app/vellara-chess.sh @ONLY)
  install(PROGRAMS ${PROJECT_BINARY_DIR}/src/app/vellara-chess.sh DESTINATION ${bin_dir}
          RENAME vellara-chess)
  install(TARGETS vellara-engine RUNTIME DESTINATION ${bin_dir})

  # The desktop entry names the started script by its full path, which is known only when
  # the install runs (cmake --install --prefix may change it).
  set(desktop_dir ${PROJECT_SOURCE_DIR}/src/app/desktop)
  install(CODE "
    set(VELLARA_EXEC \"\${CMAKE_INSTALL_PREFIX}/${bin_dir}/vellara-chess\")
    configure_file(\"${VELLARA_TRANSLATED_DESKTOP}\"
                   \"${PROJECT_BINARY_DIR}/src/app/vellara-chess.desktop\" @ONLY)")
  install(FILES ${PROJECT_BINARY_DIR}/src/app/vellara-chess.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${VELLARA_TRANSLATED_METAINFO}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size IN LISTS VELLARA_ICON_SIZES)
    install(FILES ${VELLARA_ICON_DIR}/${size}x${size}/apps/vellara-chess.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${desktop_dir}/vellara-chess.6 ${PROJECT_SOURCE_DIR}/tools/engine/vellara-engine.6
          DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  foreach(language IN LISTS VELLARA_LANGUAGES)
    install(FILES ${VELLARA_TRANSLATED_MANUALS}/${language}/vellara-chess.6
            DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL vellara_install_rules)
