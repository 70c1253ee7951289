# The asset generators run as host programs at build time. Each group of pictures, the sound bank, the dart
# sounds and each music track is its own step, so a parallel build makes them side by side. The steps depend
# on the generator executables, so they run again only when a generator's sources change.
set(_fontdir "/usr/share/fonts/truetype/dejavu")
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)

function(cv_host_tool target)
  # The generators always run optimised and without sanitizers: they only make data.
  target_compile_options(${target} PRIVATE -O2 -fno-sanitize=all)
  target_link_options(${target} PRIVATE -fno-sanitize=all)
endfunction()

file(GLOB _artgen_src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/artgen/*.cpp")
add_executable(cv_artgen ${_artgen_src})
target_compile_definitions(cv_artgen PRIVATE ARTGEN_FONT_DIR="${_fontdir}")
target_link_libraries(cv_artgen PRIVATE PkgConfig::CAIRO Freetype::Freetype PNG::PNG)
cv_host_tool(cv_artgen)

file(GLOB _soundgen_src CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/soundgen/*.cpp")
add_executable(cv_soundgen ${_soundgen_src})
target_link_libraries(cv_soundgen PRIVATE PkgConfig::VORBIS)
cv_host_tool(cv_soundgen)

# Sort the embedded names onto the steps that make them; a name no step makes stops the configure.
set(_bg_outs "")
set(_dart_outs "")
set(_music_tracks "")
set(_font_outs "")
foreach(name IN LISTS CV_EMBEDDED_GENERATED)
  if(name MATCHES "^Inc/[^/]+\\.png$")
    list(APPEND _bg_outs "${CV_GEN_DIR}/incbin/${name}")
  elseif(name MATCHES "^Inc/Dart[^/]+\\.ogg$")
    list(APPEND _dart_outs "${CV_GEN_DIR}/incbin/${name}")
  elseif(name MATCHES "^Inc/Music/([^/]+)\\.ogg$")
    list(APPEND _music_tracks "${CMAKE_MATCH_1}")
  elseif(name MATCHES "^Inc/[^/]+\\.ttf$")
    list(APPEND _font_outs "${CV_GEN_DIR}/incbin/${name}")
  else()
    message(FATAL_ERROR "no asset generator makes the embedded file ${name}")
  endif()
endforeach()

set(_all_outs "")
foreach(group backgrounds interface shop flags cards skin)
  set(outs "${CV_GEN_DIR}/manifest/art_${group}.txt")
  if(group STREQUAL "backgrounds")
    list(APPEND outs ${_bg_outs})
  endif()
  add_custom_command(OUTPUT ${outs}
    COMMAND cv_artgen ${group} "${CV_GEN_DIR}"
    DEPENDS cv_artgen
    COMMENT "Drawing pictures: ${group}"
    VERBATIM)
  list(APPEND _all_outs ${outs})
endforeach()

add_custom_command(OUTPUT "${CV_GEN_DIR}/manifest/sound_effects.txt"
  COMMAND cv_soundgen effects "${CV_GEN_DIR}"
  DEPENDS cv_soundgen
  COMMENT "Synthesising the sound effects"
  VERBATIM)
add_custom_command(OUTPUT "${CV_GEN_DIR}/manifest/sound_darts.txt" ${_dart_outs}
  COMMAND cv_soundgen darts "${CV_GEN_DIR}"
  DEPENDS cv_soundgen
  COMMENT "Synthesising the dart sounds"
  VERBATIM)
list(APPEND _all_outs "${CV_GEN_DIR}/manifest/sound_effects.txt" "${CV_GEN_DIR}/manifest/sound_darts.txt"
     ${_dart_outs})
foreach(track IN LISTS _music_tracks)
  add_custom_command(OUTPUT "${CV_GEN_DIR}/manifest/sound_music_${track}.txt" "${CV_GEN_DIR}/incbin/Inc/Music/${track}.ogg"
    COMMAND cv_soundgen music ${track} "${CV_GEN_DIR}"
    DEPENDS cv_soundgen
    COMMENT "Composing music: ${track}"
    VERBATIM)
  list(APPEND _all_outs "${CV_GEN_DIR}/manifest/sound_music_${track}.txt" "${CV_GEN_DIR}/incbin/Inc/Music/${track}.ogg")
endforeach()

# The two embedded fonts are free fonts of the system, copied in at build time.
set(_font_src_trebucbd "DejaVuSans-Bold.ttf")
set(_font_src_erasdemi "DejaVuSansCondensed-Bold.ttf")
foreach(out IN LISTS _font_outs)
  get_filename_component(stem "${out}" NAME_WE)
  if(NOT DEFINED _font_src_${stem})
    message(FATAL_ERROR "no source font for the embedded font ${stem}")
  endif()
  set(src "${_fontdir}/${_font_src_${stem}}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CV_GEN_DIR}/incbin/Inc"
    COMMAND ${CMAKE_COMMAND} -E copy "${src}" "${out}"
    DEPENDS "${src}"
    COMMENT "Copying font ${stem}"
    VERBATIM)
  list(APPEND _all_outs "${out}")
endforeach()

add_custom_target(cv_assets DEPENDS ${_all_outs})

# Not part of the build: a contact sheet of every generated picture, for looking at the art.
add_custom_target(cv_contact_sheet
  COMMAND cv_artgen sheet "${CV_GEN_DIR}" "${CV_GEN_DIR}/contact_sheet.png"
  DEPENDS cv_assets
  COMMENT "Contact sheet: ${CV_GEN_DIR}/contact_sheet.png"
  VERBATIM)
