# Writes the build manifest, which the debug top scene shows: the commit that the checkout is at, the number of commits
# up to it, its branch, and when a build first met that commit.
#   cmake -DSOURCE=DIR -DOUTPUT=FILE -DTARGET=NAME -DVERSION=X.Y.Z -P build_manifest.cmake
# Outside a git checkout of its own, a source tarball for one, the fields of git stay empty. The file is rewritten only
# when something other than the time would change, so that building the same commit again packs nothing anew.

function(git_output variable)
  set(${variable} "" PARENT_SCOPE)
  if(GIT)
    execute_process(COMMAND ${GIT} -C ${SOURCE} ${ARGN} OUTPUT_VARIABLE output RESULT_VARIABLE failed
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT failed)
      set(${variable} "${output}" PARENT_SCOPE)
    endif()
  endif()
endfunction()

function(json_text variable text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(compose_manifest variable time)
  set(json "{\n")
  foreach(key cloudBuildTargetName buildNumber scmCommitId buildStartTime projectId bundleId scmBranch engineVersion
              localBundlesRelativePath)
    json_text(value "${${key}}")
    if(key STREQUAL "buildStartTime")
      json_text(value "${time}")
    endif()
    string(APPEND json "  \"${key}\": ${value},\n")
  endforeach()
  # The client downloads every bundle; none ships inside it.
  string(APPEND json "  \"localBundles\": []\n}\n")
  set(${variable} "${json}" PARENT_SCOPE)
endfunction()

find_program(GIT git)
git_output(top rev-parse --show-toplevel)
file(REAL_PATH "${SOURCE}" source)
if(top)
  file(REAL_PATH "${top}" top)
endif()
# A tarball unpacked inside some other checkout must not take that one's commit.
if(NOT top STREQUAL source)
  set(GIT "")
endif()

set(cloudBuildTargetName "${TARGET}")
git_output(buildNumber rev-list --count HEAD)
git_output(scmCommitId rev-parse HEAD)
git_output(scmBranch symbolic-ref --short -q HEAD)
set(projectId "")
set(bundleId "")
set(engineVersion "${VERSION}")
set(localBundlesRelativePath "")

if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
  string(JSON kept ERROR_VARIABLE unreadable GET "${old}" buildStartTime)
  if(NOT unreadable)
    compose_manifest(unchanged "${kept}")
    if(unchanged STREQUAL old)
      return()
    endif()
  endif()
endif()
string(TIMESTAMP now "%Y-%m-%dT%H:%M:%SZ" UTC)
compose_manifest(manifest "${now}")
file(WRITE ${OUTPUT} "${manifest}")
