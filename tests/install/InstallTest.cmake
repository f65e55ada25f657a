# The installed game runs from wherever its tree is copied, with the source tree out of reach:
# installs into a temporary prefix outside the build tree, moves the copy elsewhere, and checks
# that levels 1-1 and 10-20 come from their files, German is found, each way of finding the data
# works, and missing data is an error naming the folder. Then the installed files are listed
# against the expected ones, and the desktop entry and the metainfo are validated.
#   cmake -DBUILD=<build dir> -DSOURCE=<source dir> [-DDESKTOP_VALIDATE=<program>]
#         [-DAPPSTREAMCLI=<program>] -P InstallTest.cmake

if(DEFINED ENV{TMPDIR})
  set(tmp $ENV{TMPDIR})
else()
  set(tmp /tmp)
endif()
string(RANDOM LENGTH 10 suffix)
set(work ${tmp}/gyrebound-install-test-${suffix})

function(fail)
  file(REMOVE_RECURSE ${work})
  message(FATAL_ERROR ${ARGN})
endfunction()

# run(<name> <exit status> [ENV var=value...] COMMAND <program> <args...>): the program's output
# lands in ${name}_out and ${name}_err.
function(run name code)
  cmake_parse_arguments(R "" "" "ENV;COMMAND" ${ARGN})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=GYREBOUND_ASSETS ${R_ENV} ${R_COMMAND}
                  WORKING_DIRECTORY ${work}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL code)
    fail("${name}: exit ${rc}, expected ${code}\n${err}")
  endif()
  set(${name}_out "${out}" PARENT_SCOPE)
  set(${name}_err "${err}" PARENT_SCOPE)
endfunction()

# sim_level(<name> <scene> <area> <level> PROGRAM <path> [ARGS...] [ENV...]): the level opens
# with the catalogue's ring count to clear, and the game says nothing on stderr.
function(sim_level name scene area level)
  cmake_parse_arguments(S "" "PROGRAM" "ARGS;ENV" ${ARGN})
  run(${name} 0 ENV ${S_ENV} COMMAND ${S_PROGRAM} sim ${S_ARGS} --scene ${scene} --frames 2
                                     --state-out ${work}/${name}.json)
  if(NOT "${${name}_err}" STREQUAL "")
    fail("${name}: said on stderr: ${${name}_err}")
  endif()
  file(READ ${work}/${name}.json state)
  string(JSON got GET "${state}" scene)
  string(JSON a GET "${state}" singles LevelData currentLevel areaIndex)
  string(JSON l GET "${state}" singles LevelData currentLevel levelIndex)
  string(JSON rings GET "${state}" singles LevelData currentLevel rings)
  string(JSON left GET "${state}" singles GM bricksLeft)
  if(NOT got EQUAL scene OR NOT a EQUAL area OR NOT l EQUAL level OR NOT left EQUAL rings)
    fail("${name}: scene ${got}, level ${a}-${l}, ${left} rings to clear of the catalogue's ${rings}")
  endif()
endfunction()

# refused(<name> <text the message must hold> ENV/COMMAND as for run): exit 1, saying why.
function(refused name says)
  run(${name} 1 ${ARGN})
  string(FIND "${${name}_err}" "${says}" at)
  if(at LESS 0)
    fail("${name}: the message does not name ${says}: ${${name}_err}")
  endif()
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${work}/prefix
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  fail("cmake --install failed: ${err}")
endif()
file(COPY ${work}/prefix/ DESTINATION ${work}/moved)
file(REMOVE_RECURSE ${work}/prefix)
set(bin ${work}/moved/bin/gyrebound)
set(share ${work}/moved/share/gyrebound)
# The program alone, and the program with data/ beside it.
file(COPY ${bin} DESTINATION ${work}/lone)
file(COPY ${bin} DESTINATION ${work}/flat)
file(COPY ${share}/ DESTINATION ${work}/flat/data)
file(MAKE_DIRECTORY ${work}/empty)

run(version 0 COMMAND ${bin} --version)
if(NOT version_out MATCHES "^gyrebound [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  fail("--version printed: ${version_out}")
endif()

sim_level(assets_1_1 7 1 1 PROGRAM ${bin} ARGS --assets ${share})
sim_level(assets_10_20 206 10 20 PROGRAM ${bin} ARGS --assets ${share})
sim_level(installed_tree 7 1 1 PROGRAM ${bin})
sim_level(environment 206 10 20 PROGRAM ${work}/lone/gyrebound ENV GYREBOUND_ASSETS=${share})
sim_level(beside 7 1 1 PROGRAM ${work}/flat/gyrebound)

refused(empty_folder ${work}/empty COMMAND ${bin} sim --assets ${work}/empty)
refused(missing_folder ${work}/missing COMMAND ${bin} sim --assets ${work}/missing)
refused(empty_environment "GYREBOUND_ASSETS: the assets folder ${work}/empty"
        ENV GYREBOUND_ASSETS=${work}/empty COMMAND ${work}/lone/gyrebound sim)
refused(nowhere "looked in ${work}/lone/data" COMMAND ${work}/lone/gyrebound sim)
refused(bot_nowhere "cannot find the game's data" COMMAND ${work}/lone/gyrebound bot --levels 1-1)

# German: the title's play button reads the installed translation of "Play".
file(READ ${share}/locale/de.po po)
if(NOT po MATCHES "msgid \"Play\"\nmsgstr \"([^\"]+)\"")
  fail("de.po has no translation of \"Play\"")
endif()
set(spielen ${CMAKE_MATCH_1})
run(german 0 COMMAND ${bin} sim --assets ${share} --lang de --frames 10
                     --state-out ${work}/german.json)
if(NOT german_err STREQUAL "")
  fail("german: said on stderr: ${german_err}")
endif()
file(READ ${work}/german.json state)
string(JSON count LENGTH "${state}" texts)
set(play "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${state}" texts ${i} name)
  if(name STREQUAL "playText")
    string(JSON play GET "${state}" texts ${i} text)
  endif()
endforeach()
if(NOT play STREQUAL spielen)
  fail("german: the play button reads \"${play}\", not \"${spielen}\"")
endif()

run(contents 0 COMMAND ${SOURCE}/packaging/check-contents --tree ${work}/moved)
file(GLOB desktop ${work}/moved/share/applications/*.desktop)
file(GLOB metainfo ${work}/moved/share/metainfo/*.metainfo.xml)
if(DESKTOP_VALIDATE)
  run(desktop_entry 0 COMMAND ${DESKTOP_VALIDATE} ${desktop})
endif()
if(APPSTREAMCLI)
  run(metainfo 0 COMMAND ${APPSTREAMCLI} validate --no-net ${metainfo})
endif()

file(REMOVE_RECURSE ${work})
message(STATUS "the installed game runs from a copy of its tree")
