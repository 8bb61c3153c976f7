# cmake -DASSETS=<rendered packs> -DOUT=<folder> -DSMALL=<px> -P contact_sheets.cmake
# Contact sheets for looking at the pictures: every pack at its render size,
# and the card packs once more at SMALL px wide, the smallest a table shows.
find_program(MONTAGE montage REQUIRED)
file(MAKE_DIRECTORY ${OUT})
file(GLOB packs LIST_DIRECTORIES true ${ASSETS}/*)
foreach(dir IN LISTS packs)
  if(NOT EXISTS ${dir}/index.txt)
    continue()
  endif()
  get_filename_component(pack ${dir} NAME)
  file(STRINGS ${dir}/index.txt files)
  list(TRANSFORM files PREPEND ${dir}/)
  list(LENGTH files count)
  set(tile 8)
  if(count EQUAL 52)
    set(tile 13)
  endif()
  execute_process(COMMAND ${MONTAGE} ${files} -tile ${tile}x -geometry +4+4 -background "#2d6b3c"
                  ${OUT}/${pack}.png COMMAND_ERROR_IS_FATAL ANY)
  if(pack MATCHES "^Card")
    execute_process(COMMAND ${MONTAGE} ${files} -resize ${SMALL}x -tile ${tile}x -geometry +3+3
                    -background "#2d6b3c" ${OUT}/${pack}-${SMALL}px.png COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
