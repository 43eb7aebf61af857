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

# Texts and scenes are used as they are.
file(GLOB_RECURSE plain_assets CONFIGURE_DEPENDS RELATIVE ${SEVENFOLD_ASSET_SOURCE}
    ${SEVENFOLD_ASSET_SOURCE}/*.txt ${SEVENFOLD_ASSET_SOURCE}/*.xml)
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

function(sevenfold_asset_index)
    get_property(entries GLOBAL PROPERTY SEVENFOLD_ASSET_ENTRIES)
    get_property(outputs GLOBAL PROPERTY SEVENFOLD_ASSET_OUTPUTS)
    list(SORT entries)
    list(JOIN entries "\n" content)
    file(GENERATE OUTPUT ${SEVENFOLD_ASSET_OUTPUT}/index.txt CONTENT "${content}\n")
    add_custom_target(baked_assets DEPENDS ${outputs})
    add_dependencies(assets baked_assets)
endfunction()
