# What `cmake --install build --prefix P` puts in P: the two programs in bin/, and in share/ the baked assets, the
# icon at the usual sizes, the desktop entry and the credits. The game finds its assets from its own place
# (bin/../share/sevenfold/assets, see engine::Resources), so the folders are fixed here rather than taken from
# GNUInstallDirs, and an installed game runs from any directory without the source tree.

set(SEVENFOLD_INSTALL_ASSETS share/sevenfold/assets)
set(SEVENFOLD_DESKTOP_ID ${SEVENFOLD_PACKAGE_ID})

install(TARGETS sevenfold sevenfold-server RUNTIME DESTINATION bin)
install(FILES ${PROJECT_SOURCE_DIR}/CREDITS ${PROJECT_SOURCE_DIR}/README.md DESTINATION share/doc/sevenfold)

# The icon: the window's star, drawn from its SVG at the sizes that desktops ask for. The largest also heads the web
# pages that ship with the game.
find_program(SEVENFOLD_RSVG_CONVERT rsvg-convert REQUIRED)
set(SEVENFOLD_ICON_SOURCE ${SEVENFOLD_ASSET_SOURCE}/UI/Icon/icon.svg)
set(SEVENFOLD_ICON_SIZES 16 24 32 48 64 128 256 512)
set(icon_outputs "")
foreach(size IN LISTS SEVENFOLD_ICON_SIZES)
    set(icon ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${SEVENFOLD_DESKTOP_ID}.png)
    add_custom_command(OUTPUT ${icon}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
        COMMAND ${SEVENFOLD_RSVG_CONVERT} --width ${size} --height ${size} --output ${icon} ${SEVENFOLD_ICON_SOURCE}
        DEPENDS ${SEVENFOLD_ICON_SOURCE} COMMENT "Drawing the ${size} px icon" VERBATIM)
    list(APPEND icon_outputs ${icon})
    install(FILES ${icon} DESTINATION share/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_outputs})
install(FILES ${SEVENFOLD_ICON_SOURCE} DESTINATION share/icons/hicolor/scalable/apps
    RENAME ${SEVENFOLD_DESKTOP_ID}.svg)

set(web_logo ${SEVENFOLD_ASSET_OUTPUT}/Web/logo.png)
add_custom_command(OUTPUT ${web_logo}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/icons/128x128/${SEVENFOLD_DESKTOP_ID}.png ${web_logo}
    DEPENDS ${PROJECT_BINARY_DIR}/icons/128x128/${SEVENFOLD_DESKTOP_ID}.png VERBATIM)
sevenfold_asset(Web/logo Web/logo.png ${web_logo})

# The desktop entry names the installed program by its full path, which is known only when installing.
set(SEVENFOLD_EXEC "@SEVENFOLD_EXEC@")
configure_file(${CMAKE_CURRENT_LIST_DIR}/sevenfold.desktop.in ${PROJECT_BINARY_DIR}/sevenfold.desktop.in @ONLY)
install(CODE "
    set(SEVENFOLD_EXEC \"\${CMAKE_INSTALL_PREFIX}/bin/sevenfold\")
    configure_file(\"${PROJECT_BINARY_DIR}/sevenfold.desktop.in\"
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${SEVENFOLD_DESKTOP_ID}.desktop\" @ONLY)
    message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications/${SEVENFOLD_DESKTOP_ID}.desktop\")
")

# sevenfold_install_assets(): installs every baked file that the asset index names, and the index; called once the
# index is complete.
function(sevenfold_install_assets)
    get_property(entries GLOBAL PROPERTY SEVENFOLD_ASSET_ENTRIES)
    set(files "")
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "^[^\t]*\t" "" file "${entry}")
        list(APPEND files "${file}")
    endforeach()
    list(REMOVE_DUPLICATES files)
    foreach(file IN LISTS files)
        cmake_path(GET file PARENT_PATH folder)
        install(FILES "${SEVENFOLD_ASSET_OUTPUT}/${file}" DESTINATION "${SEVENFOLD_INSTALL_ASSETS}/${folder}")
    endforeach()
    install(FILES ${SEVENFOLD_ASSET_OUTPUT}/index.txt DESTINATION ${SEVENFOLD_INSTALL_ASSETS})
endfunction()
