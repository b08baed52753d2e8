# The Debian package: `cpack -G DEB` in a build folder (scripts/package does
# it all) gives chipshift_VERSION_ARCH.deb with both programs, the default
# template, manual pages, desktop entries, icons and metainfo.
set(CHIPSHIFT_MAINTAINER "Chipshift authors <chipshift@example.org>"
    CACHE STRING "The package's maintainer, as \"Name <address>\"")

set(CPACK_PACKAGE_NAME chipshift)
set(CPACK_PACKAGE_VENDOR "the Chipshift authors")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${CHIPSHIFT_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "converters of old 16-pixel RPG chipsets and character sheets")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Directories made for the package are 0755 whatever the umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE
    WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_NAME chipshift)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CHIPSHIFT_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies come from the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations (the file dialogs' and message boxes' texts in the
# user's language); the programs run without them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The long description; CPack puts the summary above it as the synopsis and
# indents each line as the control file wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Two small programs for people who make games with the old RPG tools.
They turn pictures drawn for the older 16-pixel tools into the pictures
that the newer 32-pixel tool of the same family expects.
.
mapforge turns a 480 x 256 map chipset into the 32-pixel tileset sheet,
three water autotiles, eleven terrain autotiles and three animation strips.
actorforge turns a 288 x 256 character sheet of eight characters into eight
double-size character sheets.
.
Both convert one file at a time or a whole folder in one batch, from a
small Qt window or from the command line. Every output is built on a
template bitmap: the default one keeps the source colours, and a user's
own 8-bit template gives indexed outputs with its palette. They speak
Japanese and English, as the user's locale says.")

include(CPack)
