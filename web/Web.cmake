# The browser build (emscripten): included by the top-level CMakeLists.txt when EMSCRIPTEN is
# set. scripts/web configures it with the libraries scripts/web-deps built from Debian's
# sources, then lays the page out in build/web/.

# Where the data package mounts: levels, locale and fonts under ${GB_WEB_ROOT}/data, the packed
# level layouts at ${GB_WEB_ROOT}/levels.pack until the page unpacks them (pre.js).
set(GB_WEB_ROOT /gyrebound)
set(GB_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of DejaVuSans.ttf")

# The static SDL libraries' packages name their targets with a -static suffix.
foreach(lib SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} ALIAS ${lib}::${lib}-static)
  endif()
endforeach()

# The web build writes no PNG files, so it links no image library.
add_library(SDL2_image::SDL2_image INTERFACE IMPORTED)

# Exceptions are caught (level and save-file parsing), so every object is built with them, as
# WebAssembly exceptions: a call that may throw then costs nothing until one is thrown, where
# emscripten's JavaScript exceptions route every such call through a JavaScript wrapper.
add_compile_options(-fwasm-exceptions)

# SDL2's JavaScript side needs these library functions, whose names start with '$': CMake
# would mangle them on a command line, so they are passed in a file.
file(WRITE ${CMAKE_BINARY_DIR}/web-library-funcs.txt "[\"$autoResumeAudioContext\",\"$dynCall\"]")

set(gb_web_link_options
  -fwasm-exceptions
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXPORTED_RUNTIME_METHODS=[ccall,FS]
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-funcs.txt"
  -lidbfs.js)

# gb_web_page(TARGET PRE_JS PACKAGE...): browser link settings and a preloaded data package
# made of "source@mount" entries.
function(gb_web_page target prejs)
  target_link_options(${target} PRIVATE ${gb_web_link_options} --pre-js ${prejs}
                      "--exclude-file=*README.md" ${ARGN})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${prejs})
endfunction()

# After the rest of the project is read: the game's page, and the bare SDL2 + SDL_ttf page the
# start-up benchmark compares it with.
function(gb_web_targets)
  # The level layouts travel as one packed file beside tuning.json (web/pack-levels.js).
  set(levels ${PROJECT_SOURCE_DIR}/data/levels)
  file(GLOB_RECURSE level_files CONFIGURE_DEPENDS ${levels}/area*/*.json)
  set(pack ${CMAKE_BINARY_DIR}/levels.pack)
  find_program(GB_NODE node REQUIRED)
  add_custom_command(OUTPUT ${pack}
    COMMAND ${GB_NODE} ${PROJECT_SOURCE_DIR}/web/pack-levels.js ${levels} ${pack}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/pack-levels.js ${level_files}
    COMMENT "Packing the level layouts")
  add_custom_target(gyrebound-levels DEPENDS ${pack})
  add_dependencies(gyrebound gyrebound-levels)
  set_property(TARGET gyrebound APPEND PROPERTY LINK_DEPENDS ${pack})
  gb_web_page(gyrebound ${PROJECT_SOURCE_DIR}/web/pre.js
    "SHELL:--preload-file ${levels}/tuning.json@${GB_WEB_ROOT}/data/levels/tuning.json"
    "SHELL:--preload-file ${pack}@${GB_WEB_ROOT}/levels.pack"
    "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/data/locale@${GB_WEB_ROOT}/data/locale"
    "SHELL:--preload-file ${GB_FONT_DIR}/DejaVuSans.ttf@${GB_WEB_ROOT}/data/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${GB_FONT_DIR}/DejaVuSans-Bold.ttf@${GB_WEB_ROOT}/data/fonts/DejaVuSans-Bold.ttf")
  add_executable(gyrebound-bare ${PROJECT_SOURCE_DIR}/bench/web/BarePage.cpp)
  target_link_libraries(gyrebound-bare PRIVATE SDL2::SDL2 SDL2_ttf::SDL2_ttf)
  gb_web_page(gyrebound-bare ${PROJECT_SOURCE_DIR}/web/pre.js
    "SHELL:--preload-file ${GB_FONT_DIR}/DejaVuSans.ttf@${GB_WEB_ROOT}/data/fonts/DejaVuSans.ttf")
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL gb_web_targets)
