# The asset pipeline: everything under assets/ is baked into build/assets, and index.txt there maps each resource
# path (the file's path under assets/ without its extension) to its baked file. Bakers of other kinds register
# their outputs with sevenfold_asset(); sevenfold_asset_index() writes the index once all are known.

set(SEVENFOLD_ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(SEVENFOLD_ASSET_OUTPUT ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

# sevenfold_asset(PATH FILE OUTPUT): the resource PATH is baked as FILE (relative to build/assets) by the rule that
# makes OUTPUT.
function(sevenfold_asset path file output)
    set_property(GLOBAL APPEND PROPERTY SEVENFOLD_ASSET_ENTRIES "${path}\t${file}")
    set_property(GLOBAL APPEND PROPERTY SEVENFOLD_ASSET_OUTPUTS "${output}")
endfunction()

# Texts, scenes and the web pages that ship with the game are used as they are.
file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${SEVENFOLD_ASSET_SOURCE}
    ${SEVENFOLD_ASSET_SOURCE}/*.txt ${SEVENFOLD_ASSET_SOURCE}/*.xml
    ${SEVENFOLD_ASSET_SOURCE}/*.html ${SEVENFOLD_ASSET_SOURCE}/*.css)
foreach(file IN LISTS plain_assets)
    set(output ${SEVENFOLD_ASSET_OUTPUT}/${file})
    # A scene file is checked as the game reads it, so that a fault fails the build with its file and line. It is
    # checked again when the checker changes, since that is when the component types change.
    set(check "")
    set(checker "")
    if(file MATCHES "\\.xml$")
        set(check COMMAND scene-check ${SEVENFOLD_ASSET_SOURCE} ${file})
        set(checker scene-check)
    endif()
    add_custom_command(OUTPUT ${output}
        ${check}
        COMMAND ${CMAKE_COMMAND} -E copy ${SEVENFOLD_ASSET_SOURCE}/${file} ${output}
        DEPENDS ${SEVENFOLD_ASSET_SOURCE}/${file} ${checker} VERBATIM)
    cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE path)
    sevenfold_asset(${path} ${file} ${output})
endforeach()

# SVG sprites are baked into one atlas page per folder, a build step each so that folders bake in parallel and a
# change rebakes only its own folder. Each sprite's resource path leads to its folder's atlas index; the page is
# the resource "Atlases/FOLDER". The game's sprites live under assets/Sprites/ and are named without that prefix,
# as the data tables name them ("Illustrations/Gadgets/gadget_hammer").
set(SEVENFOLD_SPRITE_SCALE 1.5 CACHE STRING "Pixels per SVG unit in the atlases (the interface is drawn for 720 units across)")

# sevenfold_sprite_atlas(GROUP ROOT FILE...): bakes the SVG FILEs (relative to ROOT) into the atlas page of GROUP.
function(sevenfold_sprite_atlas group root)
    set(base ${SEVENFOLD_ASSET_OUTPUT}/atlases/${group})
    cmake_path(GET base PARENT_PATH folder)
    set(arguments "")
    set(sources "")
    foreach(file IN LISTS ARGN)
        cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE path)
        string(REGEX REPLACE "^Sprites/" "" path "${path}")
        list(APPEND arguments "${path}=${root}/${file}")
        list(APPEND sources ${root}/${file})
        sevenfold_asset(${path} atlases/${group}.atlas ${base}.atlas)
    endforeach()
    add_custom_command(OUTPUT ${base}.atlas ${base}.pixels
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND bake-atlas --scale ${SEVENFOLD_SPRITE_SCALE} --page Atlases/${group} --output ${base} ${arguments}
        DEPENDS bake-atlas ${sources}
        COMMENT "Baking the sprites of ${group}" VERBATIM)
    sevenfold_asset(Atlases/${group} atlases/${group}.pixels ${base}.pixels)
endfunction()

file(GLOB_RECURSE sprite_files CONFIGURE_DEPENDS RELATIVE ${SEVENFOLD_ASSET_SOURCE} ${SEVENFOLD_ASSET_SOURCE}/*.svg)
set(sprite_groups "")
foreach(file IN LISTS sprite_files)
    cmake_path(GET file PARENT_PATH group)
    if(group STREQUAL "")
        set(group Root)
    endif()
    # A screen draws its own art between the shared controls: one page for the whole interface keeps it in few
    # draw calls.
    if(group MATCHES "^Sprites/UI/")
        set(group Sprites/UI)
    endif()
    # A whole-screen picture is shown alone: a page of its own keeps only the one on screen in memory.
    if(group STREQUAL "Sprites/Illustrations/Backgrounds")
        cmake_path(GET file STEM name)
        set(group ${group}/${name})
    endif()
    string(MAKE_C_IDENTIFIER "${group}" key)
    list(APPEND sprite_groups ${group})
    list(APPEND sprite_group_${key} ${file})
endforeach()
list(REMOVE_DUPLICATES sprite_groups)
foreach(group IN LISTS sprite_groups)
    string(MAKE_C_IDENTIFIER "${group}" key)
    sevenfold_sprite_atlas(${group} ${SEVENFOLD_ASSET_SOURCE} ${sprite_group_${key}})
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/avatars.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/characters.cmake)

# The game's typeface, from the system's fonts, with its glyphs baked as a distance field.
set(SEVENFOLD_FONT /usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf)
set(font_base ${SEVENFOLD_ASSET_OUTPUT}/fonts/LeagueSpartan-Black)
add_custom_command(OUTPUT ${font_base}.otf
    COMMAND ${CMAKE_COMMAND} -E copy ${SEVENFOLD_FONT} ${font_base}.otf
    DEPENDS ${SEVENFOLD_FONT} VERBATIM)
add_custom_command(OUTPUT ${font_base}.glyphs ${font_base}.pixels
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SEVENFOLD_ASSET_OUTPUT}/fonts
    COMMAND bake-font --pixels 64 --spread 12 --output ${font_base} ${SEVENFOLD_FONT}
    DEPENDS bake-font ${SEVENFOLD_FONT}
    COMMENT "Baking the glyphs of League Spartan Black" VERBATIM)
sevenfold_asset(Fonts/LeagueSpartan-Black fonts/LeagueSpartan-Black.otf ${font_base}.otf)
sevenfold_asset(Fonts/LeagueSpartan-Black/GlyphIndex fonts/LeagueSpartan-Black.glyphs ${font_base}.glyphs)
sevenfold_asset(Fonts/LeagueSpartan-Black/Glyphs fonts/LeagueSpartan-Black.pixels ${font_base}.pixels)

function(sevenfold_asset_index)
    get_property(entries GLOBAL PROPERTY SEVENFOLD_ASSET_ENTRIES)
    get_property(outputs GLOBAL PROPERTY SEVENFOLD_ASSET_OUTPUTS)
    list(SORT entries)
    list(JOIN entries "\n" content)
    file(GENERATE OUTPUT ${SEVENFOLD_ASSET_OUTPUT}/index.txt CONTENT "${content}\n")
    add_custom_target(baked_assets DEPENDS ${outputs})
    add_dependencies(assets baked_assets)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/audio.cmake)
