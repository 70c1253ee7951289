# Embeds files into a target with the assembler's .incbin: no byte arrays, no copies at start-up.
# cv_embed_files(<target> NAMESPACE <ns> ENTRIES <name> <abs path> [<name> <abs path> ...])
# The generated source defines <ns>::entries()/count(): the registered name, begin and end of each file.
# Each file is followed by a NUL so text files can be read as C strings.
function(cv_embed_files target)
  cmake_parse_arguments(ER "" "NAMESPACE" "ENTRIES" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_${ER_NAMESPACE}.cpp")
  set(asm "")
  set(decl "")
  set(table "")
  set(deps "")
  set(i 0)
  list(LENGTH ER_ENTRIES n)
  while(i LESS n)
    list(GET ER_ENTRIES ${i} name)
    math(EXPR j "${i} + 1")
    list(GET ER_ENTRIES ${j} path)
    if(path MATCHES "[\"\\\\;]" OR name MATCHES "[\"\\\\;]")
      message(FATAL_ERROR "embedded file names may not hold quotes, backslashes or semicolons: ${name}")
    endif()
    math(EXPR k "${i} / 2")
    set(sym "${ER_NAMESPACE}_res_${k}")
    string(APPEND asm
      "    \".balign 16\\n\"\n"
      "    \"${sym}_begin:\\n\"\n"
      "    \".incbin \\\"${path}\\\"\\n\"\n"
      "    \"${sym}_end:\\n\"\n"
      "    \".byte 0\\n\"\n")
    string(APPEND decl "extern \"C\" const unsigned char ${sym}_begin[];\nextern \"C\" const unsigned char ${sym}_end[];\n")
    string(APPEND table "    {\"${name}\", ${sym}_begin, ${sym}_end},\n")
    list(APPEND deps "${path}")
    math(EXPR i "${i} + 2")
  endwhile()
  math(EXPR count "${n} / 2")
  set(content "// generated -- do not edit\n#include <cstddef>\n\n")
  string(APPEND content "__asm__(\n    \".pushsection .rodata.${ER_NAMESPACE},\\\"a\\\",@progbits\\n\"\n${asm}    \".popsection\\n\");\n\n")
  string(APPEND content "${decl}\nnamespace ${ER_NAMESPACE} {\nstruct Entry { const char* name; const unsigned char* begin; const unsigned char* end; };\n")
  string(APPEND content "static const Entry kEntries[] = {\n${table}    {nullptr, nullptr, nullptr}};\n")
  string(APPEND content "const Entry* entries() { return kEntries; }\nstd::size_t count() { return ${count}; }\n}  // namespace ${ER_NAMESPACE}\n")
  if(EXISTS "${out}")
    file(READ "${out}" old)
  else()
    set(old "")
  endif()
  if(NOT old STREQUAL content)
    file(WRITE "${out}" "${content}")
  endif()
  set_source_files_properties("${out}" PROPERTIES OBJECT_DEPENDS "${deps}" GENERATED TRUE)
  target_sources(${target} PRIVATE "${out}")
endfunction()

# The 29 files the game carries, in registration order, plus the language-code list and the English texts. Hand-written text comes
# from data/embedded, everything else from the asset generators (CV_GEN_DIR/incbin).
set(CV_EMBEDDED_GENERATED
  Inc/bg_main.png Inc/bg_main1.png Inc/bg_newplayer.png Inc/bg_roulette.png Inc/bg_blackjack.png
  Inc/bg_slots.png Inc/bg_minimachine.png Inc/bg_sponsors.png Inc/bg_achievements.png Inc/bg_training.png
  Inc/bg_options.png Inc/bg_calendar.png Inc/bg_shop.png Inc/bg_casino.png Inc/bg_stable.png
  Inc/bg_darts.png Inc/dartboard.png
  Inc/DartClean1.ogg Inc/DartClean2.ogg Inc/DartClean3.ogg Inc/DartClash1.ogg Inc/DartClash2.ogg Inc/DartClash3.ogg
  Inc/Music/AllOrNothing.ogg Inc/Music/PowerHour.ogg Inc/Music/FromDawnToDusk.ogg
  Inc/trebucbd.ttf Inc/erasdemi.ttf)

function(cv_embed_game_files target)
  set(entries "Inc/Credits.txt" "${CMAKE_SOURCE_DIR}/data/embedded/Inc/Credits.txt")
  # The darts checkout tables, built in as well: a damaged table file falls back on them.
  foreach(n 1 2 3)
    list(APPEND entries "Inc/Outs_${n}.txt" "${CMAKE_SOURCE_DIR}/data/root/Media/Data/Outs_${n}.txt")
  endforeach()
  foreach(name IN LISTS CV_EMBEDDED_GENERATED)
    list(APPEND entries "${name}" "${CV_GEN_DIR}/incbin/${name}")
  endforeach()
  cv_embed_files(${target} NAMESPACE cv_gamefiles ENTRIES ${entries})
  # The language list, and the English texts a table that cannot be read at all falls back on.
  cv_embed_files(${target} NAMESPACE cv_langlist ENTRIES
    "languages.xml" "${CMAKE_SOURCE_DIR}/data/embedded/languages.xml"
    "languages_en.kvt" "${CV_GEN_DIR}/data/Languages/Languages.kvt")
  add_dependencies(${target} cv_assets)
endfunction()
