# The Debian package: `cpack -G DEB` in the build directory writes varnello_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME varnello)
set(CPACK_PACKAGE_VENDOR "Varnello developers")
set(CPACK_PACKAGE_CONTACT "Varnello developers <dev@varnello.app>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "poker tournament clock and blind structure editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Varnello counts the levels of a poker tournament down, inserts the breaks,
plays a sound when a level or a break begins and can speak it aloud, and shows
the time left, the blinds, the ante, the next blinds, the time to the next
break, the players left and the average stack in large type: in its main
window, full screen or in extra display windows. The screen saver stays off
while the clock runs.
.
It keeps the money of the tournament: buy-ins and fees, rebuys, add-ons, a
guaranteed prize pool and the payouts of the places paid.
.
It seats the players: the entries with or without names, the tables and their
seats, a random seat draw with a printable chart, knock-outs by player with the
finishing order and what each place won, and the moves that balance the tables
and break them down to the final table.
.
It knows the chips: the chip case, the make-up of a starting stack, the
colour-ups and chip races at the breaks, and a structure planned from the time
the room has, with the expected end of the tournament.
.
The room view shows the clock in a browser on the phones and televisions of
the local network, with a QR code to find it and a page where each player finds
their seat; a phone the director pairs can run the clock as a remote.
.
Blind structures are kept as named presets and edited in a table, with import,
export and an assistant that suggests a whole structure.
.
It speaks English, German, French, Spanish, Brazilian Portuguese and Dutch.")
set(CPACK_STRIP_FILES ON)
# A source package of what is checked in: no build trees, no fuzzing findings, no version control.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/build[^/]*/" "/[.]git(/|$)" "/[.]gitignore$" "/fuzz/findings/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked Qt and C++ libraries come from dpkg-shlibdeps. What is loaded at run time as a plug-in
# is named here: the SVG icon engine, and the GStreamer elements that decode the sounds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad")
# The flite plugin speaks the announcements offline; without it the controls say speech is missing.
# Qt's own translations give its standard buttons the app's language; speech-dispatcher with espeak-ng
# speaks the announcements in it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, qt6-speech-flite-plugin, qt6-translations-l10n, qt6-speech-speechd-plugin, speech-dispatcher-espeak-ng")

# What Debian wants beside the program: its copyright and changelog (compressed) under
# share/doc/varnello. The changelog needs an entry for every version.
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog changelog_top LIMIT_COUNT 1)
if(NOT changelog_top MATCHES "^varnello \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "cmake/debian/changelog has no entry for version ${PROJECT_VERSION}: add one at its top")
endif()
set(package_doc_dir ${CMAKE_BINARY_DIR}/${CMAKE_INSTALL_DATADIR}/doc/varnello)
add_custom_command(OUTPUT ${package_doc_dir}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_doc_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${package_doc_dir}/changelog
    COMMAND gzip -9 --no-name --force ${package_doc_dir}/changelog
    DEPENDS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(varnello_changelog ALL DEPENDS ${package_doc_dir}/changelog.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${package_doc_dir}/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnello)

include(CPack)
