# The 207 player avatars are composed at build time from the portrait features (tools/avatars) and baked into atlas
# pages like the sprites under assets/, with resource paths "Illustrations/Avatars/Avatar_N" and
# "Illustrations/Avatars/Avatar_Epic_N".

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(SEVENFOLD_AVATAR_REGULAR 135)
set(SEVENFOLD_AVATAR_EPIC 72)
set(avatar_root ${PROJECT_BINARY_DIR}/generated)
set(avatar_folder Sprites/Illustrations/Avatars)
set(avatar_files "")
math(EXPR last "${SEVENFOLD_AVATAR_REGULAR} - 1")
foreach(n RANGE ${last})
    list(APPEND avatar_files ${avatar_folder}/Avatar_${n}.svg)
endforeach()
math(EXPR last "${SEVENFOLD_AVATAR_EPIC} - 1")
foreach(n RANGE ${last})
    list(APPEND avatar_files ${avatar_folder}/Avatar_Epic_${n}.svg)
endforeach()
list(TRANSFORM avatar_files PREPEND ${avatar_root}/ OUTPUT_VARIABLE avatar_outputs)

set(avatar_tool ${PROJECT_SOURCE_DIR}/tools/avatars/make_avatars.py)
add_custom_command(OUTPUT ${avatar_outputs}
    COMMAND Python3::Interpreter ${avatar_tool} ${avatar_root}/${avatar_folder}
    DEPENDS ${avatar_tool} ${PROJECT_SOURCE_DIR}/tools/avatars/features.svg ${PROJECT_SOURCE_DIR}/tools/art/look.svg
        ${PROJECT_SOURCE_DIR}/tools/art/svglib.py ${PROJECT_SOURCE_DIR}/tools/art/palette.py
    COMMENT "Composing the avatars" VERBATIM)
# A screen shows a few avatars at a time: in pages of a few dozen, only those on screen are kept in memory.
set(SEVENFOLD_AVATARS_PER_PAGE 24)
list(LENGTH avatar_files avatar_count)
math(EXPR last_page "(${avatar_count} - 1) / ${SEVENFOLD_AVATARS_PER_PAGE}")
foreach(page RANGE ${last_page})
    math(EXPR first "${page} * ${SEVENFOLD_AVATARS_PER_PAGE}")
    list(SUBLIST avatar_files ${first} ${SEVENFOLD_AVATARS_PER_PAGE} page_files)
    sevenfold_sprite_atlas(${avatar_folder}/Page_${page} ${avatar_root} ${page_files})
endforeach()
