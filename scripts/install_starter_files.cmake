# Copies the starter files of dist/ beside the executable, never over a file that is there.
file(GLOB_RECURSE starter RELATIVE ${SRC} ${SRC}/*)
foreach(f IN LISTS starter)
  if(NOT EXISTS ${DEST}/${f})
    get_filename_component(dir ${DEST}/${f} DIRECTORY)
    file(MAKE_DIRECTORY ${dir})
    file(COPY_FILE ${SRC}/${f} ${DEST}/${f})
  endif()
endforeach()
