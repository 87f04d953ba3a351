# The Debian package (cpack -G DEB in the build folder): mimic_<version>_amd64.deb from the
# install rules, with Depends worked out by dpkg-shlibdeps from the programs' libraries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mimic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Mimic developers")
set(CPACK_PACKAGE_CONTACT "The Mimic developers <maintainers@mimicfaces.io>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # mimic_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://mimicfaces.io/)
# The windows are Japanese: without a CJK font their texts are boxes. Qt's own dialogs (files,
# colours, printing) speak Japanese only with Qt's translations.
# The photo start reads dlib's landmark model, a data file dpkg-shlibdeps cannot see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libdlib-data")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The first line is the summary; the rest is the long description (CPack indents it).
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "breed cartoon portraits by eye
Mimic draws cartoon portraits from numeric face descriptions and lets you
steer a genetic algorithm by eye: double-click the faces that look most like
the person you have in mind, press Enter, and the next generation is bred
from them. Faces are exported as pictures and as text that can start a new
run, or from the face in a photo (the photo never leaves the machine).
.
The package holds the Qt program mimic, the command-line tool mimic-cli
(breeding, drawing and exporting without a window), the 24 starting faces,
the desktop entry, icons, manual pages and the manual.")
include(CPack)
