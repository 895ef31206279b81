# cmake --install puts the game under its prefix:
#   bin/zelk                                   the game, which finds the rest from its own place
#   share/zelk/content/                        the baked content
#   share/applications/zelk.desktop            its entry in the desktop's menu
#   share/icons/hicolor/*/apps/zelk.{svg,png}  its icon, drawn at the sizes that menus and docks ask for
include(GNUInstallDirs)

find_program(ZELK_RSVG rsvg-convert REQUIRED DOC "Draws the icon's pictures from its SVG")
set(ZELK_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_source ${PROJECT_SOURCE_DIR}/desktop/zelk.svg)
set(icons)
foreach(size IN LISTS ZELK_ICON_SIZES)
    set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/zelk.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${ZELK_RSVG} --format=png --width=${size} --height=${size} --output=${icon} ${icon_source}
        DEPENDS ${icon_source}
        COMMENT "Drawing the ${size} pixel icon"
        VERBATIM)
    list(APPEND icons ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icons})
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

install(TARGETS zelk RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(ZELK_SANITIZE)
    # A sanitized game needs its leak check beside it, where it looks from its own place.
    install(TARGETS leak-check LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    set_target_properties(zelk PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
endif()
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelk/content)

# The entry names the game by its full path, which is known only once the prefix is: `cmake --install --prefix`
# may choose another than the one configured.
install(CODE "
    set(ZELK_INSTALLED_BINARY \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zelk\")
    set(entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/zelk.desktop\")
    message(STATUS \"Installing: \${entry}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/desktop/zelk.desktop.in\" \"\${entry}\" @ONLY)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${entry}\")
")
