# zlib for a cross build whose processor the machine has no zlib for: Debian's
# own source package, fetched through an apt configuration private to the build
# folder (the machine's stays as it is), built static with the build's own C
# compiler and installed into the build folder, once: a later configure finds it
# there and fetches nothing.
#
# The release's source rather than a newer one from its updates: the archive
# always serves it, and the updates mend minizip, which is not built here.
set(debian_zlib ${CMAKE_BINARY_DIR}/debian-zlib)
set(debian_zlib_prefix ${debian_zlib}/install)

if(NOT EXISTS ${debian_zlib_prefix}/lib/libz.a)
    message(STATUS "Building zlib from Debian's source package in ${debian_zlib}")
    file(REMOVE_RECURSE ${debian_zlib})
    set(apt ${debian_zlib}/apt)
    file(MAKE_DIRECTORY ${apt}/sources ${apt}/lists/partial ${apt}/cache/archives/partial ${debian_zlib}/fetched)

    # The machine's own archive entries (addresses, suites, keyrings), for sources:
    # Debian's installer writes them in deb822 form, debootstrap in one-line form.
    file(GLOB deb822 /etc/apt/sources.list.d/*.sources)
    foreach(machine_sources IN LISTS deb822)
        file(READ ${machine_sources} sources)
        string(REGEX REPLACE "Types:[^\n]*" "Types: deb-src" sources "${sources}")
        get_filename_component(name ${machine_sources} NAME)
        file(WRITE ${apt}/sources/${name} "${sources}")
    endforeach()
    file(GLOB one_line /etc/apt/sources.list /etc/apt/sources.list.d/*.list)
    file(WRITE ${apt}/sources.list "")
    foreach(machine_sources IN LISTS one_line)
        file(STRINGS ${machine_sources} entries REGEX "^[ \t]*deb[ \t]")
        foreach(entry IN LISTS entries)
            string(REGEX REPLACE "^[ \t]*deb[ \t]" "deb-src " entry "${entry}")
            file(APPEND ${apt}/sources.list "${entry}\n")
        endforeach()
    endforeach()
    file(STRINGS /etc/os-release release REGEX "^VERSION_CODENAME=")
    string(REGEX REPLACE "^VERSION_CODENAME=\"?([^\"]*)\"?$" "\\1" release "${release}")
    if(NOT release)
        message(FATAL_ERROR "/etc/os-release names no Debian release")
    endif()

    # Downloads run as the caller: apt's own download user may not reach the
    # build folder.
    set(apt_options
        -o Dir::Etc::SourceParts=${apt}/sources -o Dir::Etc::SourceList=${apt}/sources.list
        -o Dir::State::Lists=${apt}/lists -o Dir::Cache=${apt}/cache
        -o APT::Sandbox::User=root)
    execute_process(COMMAND apt-get -qq ${apt_options} update COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND apt-get -qq ${apt_options} source --download-only zlib/${release}
        WORKING_DIRECTORY ${debian_zlib}/fetched COMMAND_ERROR_IS_FATAL ANY)
    file(GLOB dsc ${debian_zlib}/fetched/*.dsc)
    # apt checked the files against the archive's signed index already.
    execute_process(COMMAND dpkg-source --no-check -x ${dsc} ${debian_zlib}/source
        OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env CC=${CMAKE_C_COMPILER} AR=${CMAKE_AR} RANLIB=${CMAKE_RANLIB}
            ./configure --static --prefix=${debian_zlib_prefix}
        WORKING_DIRECTORY ${debian_zlib}/source OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND make install
        WORKING_DIRECTORY ${debian_zlib}/source OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()

set(ZLIB_INCLUDE_DIR ${debian_zlib_prefix}/include)
set(ZLIB_LIBRARY ${debian_zlib_prefix}/lib/libz.a)
