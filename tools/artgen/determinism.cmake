# Runs artgen twice into two fresh directories and fails unless every file
# it writes is byte for byte the same.
file(REMOVE_RECURSE ${OUT}/a ${OUT}/b)
foreach(run a b)
  execute_process(COMMAND ${ARTGEN} --data ${DATA} --out ${OUT}/${run}/media --corners ${OUT}/${run}/map_corners.cpp
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
endforeach()
file(GLOB files RELATIVE ${OUT}/a ${OUT}/a/media/* ${OUT}/a/map_corners.cpp)
list(LENGTH files count)
if(count LESS 60)
  message(FATAL_ERROR "artgen wrote only ${count} files")
endif()
foreach(f ${files})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/a/${f} ${OUT}/b/${f} RESULT_VARIABLE differ)
  if(differ)
    message(FATAL_ERROR "${f} differs between two runs")
  endif()
endforeach()
message(STATUS "${count} files identical in two runs")
