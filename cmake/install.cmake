# Installing the game as a desktop program: `cmake --install` lays it out in the usual places (the program
# in bin/, its resources, menu entry, icons and software-centre listing under share/), and `cpack -G DEB`
# makes a Debian package of the same. The fonts come from their own Debian package, never copied in.
include(GNUInstallDirs)

set(BUDNI_APP_ID ru.budni.Budni)
set(BUDNI_DATA_DIR ${CMAKE_INSTALL_DATADIR}/budni)

# Where the installed program finds its resources, relative to itself: the same from any prefix.
file(RELATIVE_PATH BUDNI_INSTALLED_RESOURCES ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/budni)
target_compile_definitions(budni_platform PRIVATE BUDNI_INSTALLED_RESOURCES="${BUDNI_INSTALLED_RESOURCES}")

install(TARGETS budni RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/Resources/ DESTINATION ${BUDNI_DATA_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${BUDNI_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/${BUDNI_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The icon is drawn once as SVG; the fixed sizes of the hicolor theme are rendered from it at build time.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(BUDNI_ICON_SVG ${CMAKE_SOURCE_DIR}/desktop/${BUDNI_APP_ID}.svg)
set(BUDNI_ICON_PNGS)
foreach(size 16 24 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${BUDNI_APP_ID}.png)
  add_custom_command(OUTPUT ${png} DEPENDS ${BUDNI_ICON_SVG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${BUDNI_ICON_SVG}
    COMMENT "Rendering the ${size} px icon" VERBATIM)
  list(APPEND BUDNI_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(budni_icons ALL DEPENDS ${BUDNI_ICON_PNGS})
install(FILES ${BUDNI_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_PACKAGE_NAME budni)
set(CPACK_PACKAGE_VENDOR "budni")
set(CPACK_PACKAGE_CONTACT "budni developers <budni@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "life simulation of a young adult's weekdays (in Russian)")
set(CPACK_PACKAGE_DESCRIPTION "Budni, weekdays in Russian, is a single-player life simulation. Starting at \
18 with 500 coins, keep food, health and mood up, work a day job or a shop shift played as a fifteen puzzle, \
shop, order deliveries that a drone brings home, collect cards and follow small quests. Every text of the game \
is Russian.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The libraries the program links decide the rest of the dependencies (dpkg-shlibdeps); libcurl, opened
# on the first download, is named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libcurl4")
set(CPACK_GENERATOR DEB)
include(CPack)

if(BUDNI_TESTS)
  add_test(NAME package.deb COMMAND bash ${CMAKE_SOURCE_DIR}/tests/package/deb_test.sh ${CMAKE_BINARY_DIR}
    ${PROJECT_VERSION} ${BUDNI_APP_ID})
endif()
