cmake_minimum_required(VERSION 3.20)
# One seed plays one game: the scenario, played twice at once with the same seed and every answer late, writes the
# same screenshots and dumps both times, however the two runs share the machine.
#   cmake -D drive=FIELDKIN_DRIVE -D scenario=FILE -D seed=N -D late="MIN MAX" -D out=DIR -P same_seed.cmake
file(REMOVE_RECURSE ${out})
separate_arguments(late)
# Two commands of one call run side by side.
execute_process(COMMAND ${drive} ${scenario} --seed ${seed} --late ${late} --out ${out}/1
                COMMAND ${drive} ${scenario} --seed ${seed} --late ${late} --out ${out}/2
                RESULTS_VARIABLE results OUTPUT_QUIET ERROR_VARIABLE said)
foreach(result ${results})
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "a run failed (${results}): ${said}")
  endif()
endforeach()

file(GLOB written RELATIVE ${out}/1 ${out}/1/*.png ${out}/1/*.txt)
file(GLOB writtenAgain RELATIVE ${out}/2 ${out}/2/*.png ${out}/2/*.txt)
if(NOT written STREQUAL writtenAgain)
  message(FATAL_ERROR "the runs wrote other files: ${written} and ${writtenAgain}")
endif()
if(written STREQUAL "")
  message(FATAL_ERROR "the runs wrote nothing to compare")
endif()
set(differ "")
foreach(name ${written})
  file(SHA256 ${out}/1/${name} first)
  file(SHA256 ${out}/2/${name} second)
  if(NOT first STREQUAL second)
    list(APPEND differ ${name})
  endif()
endforeach()
if(differ)
  message(FATAL_ERROR "played twice at seed ${seed}, these differ: ${differ} (in ${out})")
endif()
list(LENGTH written count)
message(STATUS "${count} files the same")
