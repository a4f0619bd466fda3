# The Debian package: `cpack -G DEB` in the build directory writes varnello_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME varnello)
set(CPACK_PACKAGE_VENDOR "Varnello developers")
set(CPACK_PACKAGE_CONTACT "Varnello developers <dev@varnello.app>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "poker tournament clock and blind structure editor")
set(CPACK_PACKAGE_DESCRIPTION
    "Varnello counts the levels of a poker tournament down, inserts the breaks,
plays a sound when a level or a break begins, and shows the time left, the
blinds, the ante, the next blinds, the time to the next break, the players left
and the average stack in large type: in its main window, full screen or in
extra display windows. The screen saver stays off while the clock runs.
.
Blind structures are kept as named presets and edited in a table, with import,
export and an assistant that suggests a whole structure.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES /build/ /\\.git/)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The linked Qt, libplist and C++ libraries come from dpkg-shlibdeps. What is loaded at run time as a
# plug-in is named here: the SVG icon engine, and the GStreamer elements that decode the sounds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6svg6, gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad")
# The flite plugin speaks the announcements offline; without it the controls say speech is missing.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-speech-flite-plugin")

include(CPack)
