# Music tracks and sound effects, built from the note data and recipes in assets/.
#   ${CMAKE_BINARY_DIR}/bin/title_theme.mp3, main_theme.mp3   beside the game's executable
#   ${CMAKE_BINARY_DIR}/content/sounds/sound_1.wav ... sound_7.wav
#   ${CMAKE_BINARY_DIR}/content/audio_manifest.txt

vellara_require_python(numpy "import numpy")
find_program(VELLARA_FLUIDSYNTH fluidsynth REQUIRED)
find_program(VELLARA_LAME lame REQUIRED)
find_file(VELLARA_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts
          NO_DEFAULT_PATH REQUIRED)

set(audio_tools ${CMAKE_CURRENT_SOURCE_DIR})
set(audio_assets ${PROJECT_SOURCE_DIR}/assets)
set(VELLARA_MUSIC_DIR ${CMAKE_BINARY_DIR}/bin CACHE INTERNAL "Folder of the built music tracks")
set(VELLARA_SOUNDS_DIR ${CMAKE_BINARY_DIR}/content/sounds CACHE INTERNAL "Folder of the built waves")
set(music_work ${CMAKE_BINARY_DIR}/content/music)

# Levels. Both tracks play at the same integrated loudness (EBU R128), one quiet enough to
# sit behind an hour's game without tiring: the broadcast programme level. Every effect's
# loudest moment is set in its recipe relative to this level (effects.json, "above_music").
# No track may reach a true peak above its ceiling; the effects' ceiling is lower, so that one
# effect over the music's loudest passage still stays below -1 dBFS in the game's mix (with
# both ceilings at -2 dBTP a recorded game peaked at -0.6 dBFS; two effects that overlap, a
# capture and its landing, can still reach about -0.7 dBFS: bench/README.md).
set(VELLARA_MUSIC_LUFS -23.0 CACHE INTERNAL "Integrated loudness of both music tracks, LUFS")
set(VELLARA_TRUE_PEAK_MAX -2.0 CACHE INTERNAL "Highest true peak of a music track, dBTP")
set(VELLARA_EFFECT_TRUE_PEAK_MAX -3.0 CACHE INTERNAL "Highest true peak of an effect, dBTP")

set(audio_outputs)
foreach(name title_theme main_theme)
  add_custom_command(
    OUTPUT ${VELLARA_MUSIC_DIR}/${name}.mp3
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELLARA_MUSIC_DIR} ${music_work}
    COMMAND ${VELLARA_CONTENT_PYTHON} -B ${audio_tools}/music.py ${audio_assets}/music/${name}.notes
            ${VELLARA_SOUNDFONT} ${VELLARA_MUSIC_DIR}/${name}.mp3 --lufs ${VELLARA_MUSIC_LUFS}
            --true-peak-max ${VELLARA_TRUE_PEAK_MAX} --work ${music_work}
    DEPENDS ${audio_assets}/music/${name}.notes ${audio_tools}/music.py ${audio_tools}/notes.py
            ${audio_tools}/midi.py ${audio_tools}/wavio.py ${audio_tools}/loudness.py
            ${VELLARA_SOUNDFONT}
    COMMENT "Rendering ${name}.mp3"
    VERBATIM)
  list(APPEND audio_outputs ${VELLARA_MUSIC_DIR}/${name}.mp3)
endforeach()

set(wave_outputs)
foreach(n RANGE 1 7)
  list(APPEND wave_outputs ${VELLARA_SOUNDS_DIR}/sound_${n}.wav)
endforeach()
add_custom_command(
  OUTPUT ${wave_outputs}
  COMMAND ${VELLARA_CONTENT_PYTHON} -B ${audio_tools}/sounds.py ${audio_assets}/sounds/effects.json
          ${VELLARA_SOUNDS_DIR} --music-lufs ${VELLARA_MUSIC_LUFS}
          --true-peak-max ${VELLARA_EFFECT_TRUE_PEAK_MAX}
  DEPENDS ${audio_assets}/sounds/effects.json ${audio_tools}/sounds.py ${audio_tools}/wavio.py
          ${audio_tools}/loudness.py
  COMMENT "Synthesising the sound effects"
  VERBATIM)
list(APPEND audio_outputs ${wave_outputs})

add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/content/audio_manifest.txt
  COMMAND ${VELLARA_CONTENT_PYTHON} -B ${audio_tools}/audio_manifest.py
          ${CMAKE_BINARY_DIR}/content/audio_manifest.txt ${audio_outputs}
  DEPENDS ${audio_outputs} ${audio_tools}/audio_manifest.py ${audio_tools}/mp3info.py
  VERBATIM)

add_custom_target(content_audio ALL DEPENDS ${CMAKE_BINARY_DIR}/content/audio_manifest.txt)
