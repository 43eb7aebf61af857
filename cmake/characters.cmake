# The heroes' illustrations are rendered at build time from their character models (tools/character-art) and baked
# into one atlas page like the sprites under assets/, with resource paths "Illustrations/Units/unit_N". The same step
# builds every other character model, so that a malformed one fails the build.

set(unit_root ${PROJECT_BINARY_DIR}/generated)
set(unit_folder Sprites/Illustrations/Units)
set(unit_files "")
foreach(n RANGE 1 12)
    list(APPEND unit_files ${unit_folder}/unit_${n}.svg)
endforeach()
list(TRANSFORM unit_files PREPEND ${unit_root}/ OUTPUT_VARIABLE unit_outputs)
file(GLOB_RECURSE unit_models CONFIGURE_DEPENDS ${SEVENFOLD_ASSET_SOURCE}/Characters/*.xml
    ${SEVENFOLD_ASSET_SOURCE}/Titans/*.xml)
add_custom_command(OUTPUT ${unit_outputs}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen
        $<TARGET_FILE:character-art> ${SEVENFOLD_ASSET_SOURCE} ${unit_root}/${unit_folder}
    DEPENDS character-art ${unit_models}
    COMMENT "Rendering the heroes' illustrations" VERBATIM)
sevenfold_sprite_atlas(${unit_folder} ${unit_root} ${unit_files})
