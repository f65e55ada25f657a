# The installed game: bin/gyrebound, its data in share/gyrebound/ (where the program looks,
# relative to itself), a desktop entry, the icon as SVG and PNGs, and AppStream metainfo.
# `cpack` turns the same layout into a .deb for /usr.
if(EMSCRIPTEN)
  return()
endif()

set(GB_APP_ID io.github.gyrebound.Gyrebound)
set(gb_pkg ${PROJECT_BINARY_DIR}/packaging)
set(gb_data ${PROJECT_SOURCE_DIR}/data)

install(TARGETS gyrebound RUNTIME DESTINATION bin)
install(DIRECTORY ${gb_data}/levels ${gb_data}/locale ${gb_data}/icons
        DESTINATION share/gyrebound
        FILES_MATCHING PATTERN "*.json" PATTERN "*.po" PATTERN "*.svg")

configure_file(${CMAKE_CURRENT_LIST_DIR}/gyrebound.desktop.in ${gb_pkg}/${GB_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/gyrebound.metainfo.xml.in
               ${gb_pkg}/${GB_APP_ID}.metainfo.xml @ONLY)
install(FILES ${gb_pkg}/${GB_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${gb_pkg}/${GB_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${gb_data}/icons/gyrebound.svg DESTINATION share/icons/hicolor/scalable/apps
        RENAME ${GB_APP_ID}.svg)

# The PNG sizes are drawn from the SVG at build time.
find_program(GB_RSVG_CONVERT rsvg-convert)
if(GB_RSVG_CONVERT)
  set(gb_pngs)
  foreach(size 64 128 256)
    set(png ${gb_pkg}/icons/${size}/${GB_APP_ID}.png)
    add_custom_command(OUTPUT ${png}
                       COMMAND ${CMAKE_COMMAND} -E make_directory ${gb_pkg}/icons/${size}
                       COMMAND ${GB_RSVG_CONVERT} -w ${size} -h ${size} -o ${png}
                               ${gb_data}/icons/gyrebound.svg
                       DEPENDS ${gb_data}/icons/gyrebound.svg
                       COMMENT "Drawing the ${size} px icon")
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
    list(APPEND gb_pngs ${png})
  endforeach()
  add_custom_target(gb_icons ALL DEPENDS ${gb_pngs})
else()
  message(WARNING "rsvg-convert (Debian package librsvg2-bin) not found: no PNG icons are installed")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME gyrebound)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Gyrebound developers <gyrebound@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade game: bounce a ball into rings in a circular arena")
set(CPACK_PACKAGE_DESCRIPTION "Turn the pair of paddles at the centre of a circular arena and\n\
send the ball into the rings: 200 arcade levels, an endless Chill mode and a\n\
one-paddle Challenge mode.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The shared libraries' packages (SDL2, SDL2_ttf, SDL2_mixer, SDL2_image, Box2D, the C++
# runtime) come from dpkg-shlibdeps; the font is read at run time, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)
