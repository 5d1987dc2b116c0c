# Copies of the plug-in's libraries for the other host generations.
#
# The module is built once per host generation. The build's own generation uses
# the plug-in's libraries as they are; for every other generation,
# vrn3_generation_copy() makes a copy of a library compiled for that generation,
# with the same sources, include folders and definitions, linked with the
# copies of the plug-in libraries it links with. The copies follow whatever
# sources the libraries gain, so no list is kept twice.

set(VRN3_PLUGIN_PARTS engine varnel2 plugin selectdlg)

# Whether target is a static library of the plug-in's own parts.
function(_vrn3_is_plugin_library target out_var)
    set(result OFF)
    get_target_property(type ${target} TYPE)
    get_target_property(dir ${target} SOURCE_DIR)
    if(type STREQUAL "STATIC_LIBRARY")
        foreach(part IN LISTS VRN3_PLUGIN_PARTS)
            string(FIND "${dir}/" "${PROJECT_SOURCE_DIR}/${part}/" at)
            if(at EQUAL 0)
                set(result ON)
            endif()
        endforeach()
    endif()
    set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# vrn3_generation_copy(<target> <generation> <out-var>)
#   Sets <out-var> to the name of <target>'s library for <generation>: the
#   target itself for the build's generation, a copy otherwise. A library built
#   once per generation anyway (VRN3_GENERATION_PREFIX set, the per-SDK adapter)
#   gives its own library of that generation. Other static libraries of the
#   plug-in's parts are copied; any other target (the SDK) serves every
#   generation.
function(vrn3_generation_copy target generation out_var)
    get_target_property(prefix ${target} VRN3_GENERATION_PREFIX)
    if(prefix)
        set(${out_var} ${prefix}${generation} PARENT_SCOPE)
        return()
    endif()
    _vrn3_is_plugin_library(${target} is_plugin)
    if(NOT is_plugin OR generation STREQUAL VRN3_SDK_GENERATION)
        set(${out_var} ${target} PARENT_SCOPE)
        return()
    endif()
    set(copy ${target}_gen${generation})
    set(${out_var} ${copy} PARENT_SCOPE)
    if(TARGET ${copy})
        return()
    endif()

    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(absolute_sources)
    foreach(source IN LISTS sources)
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir})
        list(APPEND absolute_sources ${source})
    endforeach()
    add_library(${copy} STATIC ${absolute_sources})
    vrn3_target_sdk_generation(${copy} ${generation})

    foreach(property INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES
                     COMPILE_DEFINITIONS INTERFACE_COMPILE_DEFINITIONS COMPILE_OPTIONS)
        get_target_property(value ${target} ${property})
        if(value)
            set_property(TARGET ${copy} PROPERTY ${property} ${value})
        endif()
    endforeach()

    get_target_property(links ${target} LINK_LIBRARIES)
    set(copied_links)
    foreach(link IN LISTS links)
        if(TARGET ${link})
            get_target_property(aliased ${link} ALIASED_TARGET)
            if(aliased)
                set(link ${aliased})
            endif()
            vrn3_generation_copy(${link} ${generation} link)
        endif()
        list(APPEND copied_links ${link})
    endforeach()
    target_link_libraries(${copy} PUBLIC ${copied_links})
endfunction()
