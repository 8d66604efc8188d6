# The Debian package, built by CPack from the install rules. Its build, with
# Debian's hardening flags, is scripts/package.sh.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kolbrin)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Divisibility pattern of Pascal's triangle")
# Read here: CPack would escape its apostrophes for XML.
file(READ ${CMAKE_CURRENT_LIST_DIR}/description.txt CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGE_CONTACT "Kolbrin developers <kolbrin@example.org>")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
# The Qt libraries come from the binary's own links; the window's stored layout
# names Liberation Sans as its font, and Qt's own texts (menus, dialogs) come in
# German from its translations, neither of which anything links. On a Wayland
# session Qt falls back to XWayland without its Wayland plugin.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_STRIP_FILES ON)
include(CPack)
