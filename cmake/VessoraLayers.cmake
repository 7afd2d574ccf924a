# The layers, from the bottom up in build order: each may use the layers before it in the list.
# The screen layers stand side by side and use none of each other (but settings, which may use
# reports). The app, the composition root, comes last. The library folders, the test folders
# and the layer test all read these two lists.
set(VESSORA_LAYERS platform core design clinic clinic-kit tracking clinic-customer clinic-staff packages reports settings app)
set(VESSORA_SCREEN_LAYERS tracking clinic-customer clinic-staff packages reports settings)

# vessora_add_layer(<layer> [URI <uri>] [LIBS <public libs...>] [PRIVATE_LIBS <libs...>]
#                   [IMPORTS <uris...>] [DEPENDENCIES <uris...>] [EXCLUDE <files...>])
# The library of the folder Vessora/<layer>, called vessora_<layer> ("-" as "_"), from every C++
# file of the folder but the EXCLUDEd ones. With a URI, every QML file of the folder forms its QML
# module, whose qmldir and type files go to Vessora/<uri's last part> under the build folder
# (qmllint's import root); without one, the library has no QML module. The library (and its QML
# plugin) joins VESSORA_APP_LIBS, which the app links.
function(vessora_add_layer layer)
    cmake_parse_arguments(ARG "" "URI" "LIBS;PRIVATE_LIBS;IMPORTS;DEPENDENCIES;EXCLUDE" ${ARGN})
    string(REPLACE "-" "_" _target "vessora_${layer}")
    file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(_file IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM _sources ${CMAKE_CURRENT_SOURCE_DIR}/${_file})
    endforeach()

    set(_links PUBLIC ${ARG_LIBS})
    if(ARG_PRIVATE_LIBS)
        list(APPEND _links PRIVATE ${ARG_PRIVATE_LIBS})
    endif()

    if(NOT ARG_URI)
        qt_add_library(${_target} STATIC ${_sources})
        vessora_warnings(${_target})
        target_link_libraries(${_target} ${_links})
        set_property(GLOBAL APPEND PROPERTY VESSORA_APP_LIBS ${_target})
        return()
    endif()

    file(GLOB _qml RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.qml)
    qt_add_library(${_target} STATIC)
    vessora_warnings(${_target})
    target_link_libraries(${_target} ${_links})

    string(REGEX REPLACE "^.*\\." "" _folder "${ARG_URI}")
    set(_module_args)
    if(ARG_IMPORTS)
        list(APPEND _module_args IMPORTS ${ARG_IMPORTS})
    endif()
    if(ARG_DEPENDENCIES)
        list(APPEND _module_args DEPENDENCIES ${ARG_DEPENDENCIES})
    endif()
    qt_add_qml_module(${_target}
        URI ${ARG_URI}
        VERSION 1.0
        RESOURCE_PREFIX ${VESSORA_QML_PREFIX}
        OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/Vessora/${_folder}
        QML_FILES ${_qml}
        SOURCES ${_sources}
        ${_module_args}
    )
    set_property(GLOBAL APPEND PROPERTY VESSORA_APP_LIBS ${_target} ${_target}plugin)
endfunction()
