# Adding a control takes three things:
#   - its file, which reads top to bottom as record, tables, handlers and the control procedure, and
#     ends with its ControlLibrary (visual/joskarn.cpp is the example to copy);
#   - its toolbox pictures 8000 and 8001, drawn in resources/<name>.pictures (see resources/tool/pictures.h);
#   - one line in its folder's CMakeLists.txt: quillory_control(NAME file.cpp [engine.cpp...]), with
#     LIBRARIES for engines built as libraries of their own and PICTURES for shared picture files.

# Builds every deliverable; whatever loads controls depends on it.
add_custom_target(controls)

set(QUILLORY_CONTROL_DIRECTORY ${PROJECT_BINARY_DIR}/controls)

# quillory_resources(TARGET NAME name [INTERNAL_NAME name] [PICTURES file...])
#
# Compiles the pictures, the 43 patterns, the shared toolbox pictures and the version block of the
# deliverable NAME into TARGET, which then defines LibraryResources().
function(quillory_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;INTERNAL_NAME" "PICTURES")
    if(NOT arg_INTERNAL_NAME)
        string(SUBSTRING ${arg_NAME} 0 1 initial)
        string(SUBSTRING ${arg_NAME} 1 -1 rest)
        string(TOLOWER ${rest} rest)
        set(arg_INTERNAL_NAME ${initial}${rest})
    endif()
    set(pictures ${PROJECT_SOURCE_DIR}/resources/shared.pictures ${arg_PICTURES})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp)
    add_custom_command(
        OUTPUT ${output}
        COMMAND quillory_rc --name ${arg_NAME} --internal-name ${arg_INTERNAL_NAME} --output ${output} ${pictures}
        DEPENDS quillory_rc ${pictures}
        COMMENT "Compiling the resources of ${arg_NAME}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()

# quillory_control(NAME SOURCE... [INTERNAL_NAME name] [LIBRARIES library...] [PICTURES file...])
#
# The deliverable NAME.VBX in <build>/controls, installed in lib/quillory/controls: the control's
# sources, the framework's entries, the libraries given, and the resources of resources/<name>.pictures
# (the name in lower case) and of the further picture files named (relative to resources/), which
# several libraries share. Only the entries are exported, whatever the libraries show.
function(quillory_control name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "INTERNAL_NAME" "LIBRARIES;PICTURES")
    add_library(${name} MODULE ${arg_UNPARSED_ARGUMENTS} ${PROJECT_SOURCE_DIR}/framework/entries.cpp)
    string(TOLOWER ${name} lower)
    set(pictures ${PROJECT_SOURCE_DIR}/resources/${lower}.pictures)
    if(NOT EXISTS ${pictures})
        message(FATAL_ERROR "${name} needs its toolbox pictures in resources/${lower}.pictures")
    endif()
    set(internal)
    if(arg_INTERNAL_NAME)
        set(internal INTERNAL_NAME ${arg_INTERNAL_NAME})
    endif()
    foreach(shared ${arg_PICTURES})
        list(APPEND pictures ${PROJECT_SOURCE_DIR}/resources/${shared})
    endforeach()
    quillory_resources(${name} NAME ${name} ${internal} PICTURES ${pictures})

    set(exports ${PROJECT_SOURCE_DIR}/cmake/control.map)
    # The platform comes from the host (see quillory_platform_unless_control); what is left to find are
    # the system's own libraries, so the library needs no search path.
    target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} quillory_framework)
    target_link_options(${name} PRIVATE LINKER:--version-script=${exports})
    set_target_properties(${name} PROPERTIES
        QUILLORY_CONTROL ON
        PREFIX ""
        SUFFIX ".VBX"
        LIBRARY_OUTPUT_DIRECTORY ${QUILLORY_CONTROL_DIRECTORY}
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        SKIP_BUILD_RPATH ON
        LINK_DEPENDS ${exports})
    add_dependencies(controls ${name})

    install(TARGETS ${name} LIBRARY DESTINATION ${QUILLORY_INSTALL_CONTROLDIR})
endfunction()
