# The distribution's hardening flags for a release build (fortified functions, stack protector,
# read-only relocations bound at start), as Debian builds its own packages. Turned on by the default
# preset, which makes the .deb; the sanitizer build leaves them off.
option(VARNELLO_HARDENING "Build with the distribution's hardening flags (dpkg-buildflags)" OFF)
if(NOT VARNELLO_HARDENING)
    return()
endif()

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(DPKG_BUILDFLAGS)
    # Only the hardening: the build type chooses optimization and debug information, and the
    # file-prefix maps would keep the compiler cache from sharing results between checkouts.
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "DEB_BUILD_MAINT_OPTIONS=hardening=+all reproducible=-fixfilepath,-fixdebugpath"
                "DEB_CXXFLAGS_MAINT_STRIP=-g -O2" ${DPKG_BUILDFLAGS} --get ${kind}
            OUTPUT_VARIABLE hardening_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
else()
    message(STATUS "dpkg-buildflags not found (Debian package dpkg-dev): using the usual hardening flags")
    set(hardening_CPPFLAGS "-D_FORTIFY_SOURCE=2")
    set(hardening_CXXFLAGS "-fstack-protector-strong -Wformat -Werror=format-security")
    set(hardening_LDFLAGS "-Wl,-z,relro -Wl,-z,now")
endif()
string(APPEND CMAKE_CXX_FLAGS " ${hardening_CPPFLAGS} ${hardening_CXXFLAGS}")
foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS " ${hardening_LDFLAGS}")
endforeach()
