# kolbrin_generate_layout(TARGET UI_FILE GENERATOR): the body of kolbrin_add_layout
# for the backends whose generator (on write_setup.py) writes ui_<name>.h from the
# stored layout at build time, again whenever the layout or the generator changes;
# TARGET (and whoever links it) gets its folder to include from.
function(kolbrin_generate_layout target ui_file generator)
    # Looked for here, in the scope of the caller, who is to run it.
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    get_filename_component(name ${ui_file} NAME_WE)
    get_filename_component(layout ${ui_file} ABSOLUTE)
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/${target}_layout)
    set(header ${folder}/ui_${name}.h)
    set(shared ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    add_custom_command(OUTPUT ${header}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${Python3_EXECUTABLE} ${generator} ${layout} ${header}
        DEPENDS ${layout} ${generator} ${shared}/read_layout.py ${shared}/write_setup.py
            ${shared}/../ComponentInterface.h
        COMMENT "Generating ui_${name}.h from ${name}.ui"
        VERBATIM)
    target_sources(${target} PRIVATE ${header})
    target_include_directories(${target} PUBLIC ${folder})
endfunction()
