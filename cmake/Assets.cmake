# The asset pipeline. Pictures are SVG sources rendered to PNG by rsvg-convert,
# sounds are recipes run through sox and espeak-ng; nothing rendered is
# committed. Everything lands in ${CARDROOM_ASSET_DIR}/<Pack>/, one folder per
# resource pack, with an index.txt that lists the pack's files one a line in
# index order (an entry's name is its file name without the extension).

set(CARDROOM_ASSET_DIR ${PROJECT_BINARY_DIR}/assets CACHE INTERNAL "where rendered assets land")
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# cardroom_svg_pack(PACK name WIDTH px SOURCES a.svg b.svg ... [DEPENDS files...])
# Renders each source (relative to the calling folder) to <Pack>/<base>.png at
# WIDTH pixels, keeps the order of SOURCES in index.txt, and adds the target
# assets_<Pack> to the `assets` target. DEPENDS names shared files (motif
# libraries) whose change re-renders the pack.
function(cardroom_svg_pack)
  cmake_parse_arguments(A "" "PACK;WIDTH" "SOURCES;DEPENDS" ${ARGN})
  set(dir ${CARDROOM_ASSET_DIR}/${A_PACK})
  set(outs "")
  set(index "")
  foreach(svg IN LISTS A_SOURCES)
    get_filename_component(base ${svg} NAME_WE)
    set(out ${dir}/${base}.png)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} -w ${A_WIDTH} -o ${out} ${CMAKE_CURRENT_SOURCE_DIR}/${svg}
      DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${svg} ${A_DEPENDS}
      WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
      VERBATIM)
    list(APPEND outs ${out})
    string(APPEND index "${base}.png\n")
  endforeach()
  file(MAKE_DIRECTORY ${dir})
  file(GENERATE OUTPUT ${dir}/index.txt CONTENT "${index}")
  cardroom_asset_target(${A_PACK} ${outs})
endfunction()

# cardroom_asset_target(PACK outputs...): the build target of one pack.
function(cardroom_asset_target pack)
  add_custom_target(assets_${pack} ALL DEPENDS ${ARGN})
  if(NOT TARGET assets)
    add_custom_target(assets ALL)
  endif()
  add_dependencies(assets assets_${pack})
  install(DIRECTORY ${CARDROOM_ASSET_DIR}/${pack} DESTINATION ${CMAKE_INSTALL_DATADIR}/cardroom/assets)
endfunction()

# cardroom_generated_pack(PACK name WIDTH px SCRIPT gen.py [FILES names...]
#                         [DEPENDS files...])
# WIDTH 0 renders each picture at the pixel size its SVG states.
# Like cardroom_svg_pack, for packs whose SVGs a Python generator composes
# from motif libraries and a table (see assets/common/svgkit.py). The entry
# names come from `gen.py --list PACK` at configure time; the generated SVGs
# go to the build tree and only the PNGs land in <Pack>/. FILES names extra
# files, relative to the asset folder, that the generator writes beside the
# pictures (text resources such as "text/X.txt"). DEPENDS adds motif
# libraries and other inputs.
function(cardroom_generated_pack)
  cmake_parse_arguments(A "" "PACK;WIDTH;SCRIPT" "FILES;DEPENDS" ${ARGN})
  set(script ${CMAKE_CURRENT_SOURCE_DIR}/${A_SCRIPT})
  set(dir ${CARDROOM_ASSET_DIR}/${A_PACK})
  set(svgdir ${PROJECT_BINARY_DIR}/svg/${A_PACK})
  execute_process(COMMAND ${Python3_EXECUTABLE} ${script} --list ${A_PACK}
    OUTPUT_VARIABLE names RESULT_VARIABLE failed
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
  if(failed)
    message(FATAL_ERROR "${A_SCRIPT} --list ${A_PACK} failed")
  endif()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  string(REGEX REPLACE "\n$" "" names "${names}")
  string(REPLACE "\n" ";" names "${names}")
  set(svgs "")
  set(pngs "")
  set(index "")
  foreach(base IN LISTS names)
    list(APPEND svgs ${svgdir}/${base}.svg)
  endforeach()
  set(size "")
  if(A_WIDTH)
    set(size -w ${A_WIDTH})
  endif()
  set(extra "")
  foreach(f IN LISTS A_FILES)
    list(APPEND extra ${CARDROOM_ASSET_DIR}/${f})
  endforeach()
  add_custom_command(OUTPUT ${svgs} ${extra}
    COMMAND ${Python3_EXECUTABLE} ${script} --pack ${A_PACK} --out ${svgdir} --extra-out ${CARDROOM_ASSET_DIR}
    DEPENDS ${script} ${A_DEPENDS}
    WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
    COMMENT "Composing the ${A_PACK} pictures"
    VERBATIM)
  foreach(base IN LISTS names)
    set(out ${dir}/${base}.png)
    add_custom_command(OUTPUT ${out}
      COMMAND ${RSVG_CONVERT} ${size} -o ${out} ${svgdir}/${base}.svg
      DEPENDS ${svgdir}/${base}.svg
      VERBATIM)
    list(APPEND pngs ${out})
    string(APPEND index "${base}.png\n")
  endforeach()
  file(MAKE_DIRECTORY ${dir})
  file(GENERATE OUTPUT ${dir}/index.txt CONTENT "${index}")
  cardroom_asset_target(${A_PACK} ${pngs} ${extra})
endfunction()
