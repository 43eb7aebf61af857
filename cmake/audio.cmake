# Music and sounds: each tune (.abc) and recipe (.sfx) under assets/ is baked into an Ogg Vorbis clip by its own
# build step, so that a change rebakes only its clip and the clips bake in parallel. The resource path is the source's
# path without its extension; the baked file's name has no spaces, since some resource paths have them.

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SEVENFOLD_AUDIO_BAKER ${PROJECT_SOURCE_DIR}/tools/audio/bake.py)

file(GLOB_RECURSE audio_sources CONFIGURE_DEPENDS RELATIVE ${SEVENFOLD_ASSET_SOURCE}
    ${SEVENFOLD_ASSET_SOURCE}/*.abc ${SEVENFOLD_ASSET_SOURCE}/*.sfx)
foreach(file IN LISTS audio_sources)
    cmake_path(REMOVE_EXTENSION file LAST_ONLY OUTPUT_VARIABLE path)
    string(REPLACE " " "_" baked "${path}.ogg")
    set(output ${SEVENFOLD_ASSET_OUTPUT}/${baked})
    add_custom_command(OUTPUT "${output}"
        COMMAND Python3::Interpreter ${SEVENFOLD_AUDIO_BAKER} "${SEVENFOLD_ASSET_SOURCE}/${file}" "${output}"
        DEPENDS "${SEVENFOLD_ASSET_SOURCE}/${file}" ${SEVENFOLD_AUDIO_BAKER} ${PROJECT_SOURCE_DIR}/tools/audio/measure.py
        COMMENT "Baking ${file}" VERBATIM)
    sevenfold_asset("${path}" "${baked}" "${output}")
endforeach()
