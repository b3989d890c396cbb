# Installation (cmake --install) and the Debian package (cpack -G DEB).
# Layout, after GNUInstallDirs:
#   bin/halvora
#   share/halvora/            the record files, their companions, their stamp and the help halvora.html
#   share/applications/       the desktop entry
#   share/metainfo/           the AppStream metainfo
#   share/icons/hicolor/      the icon, scalable and in PNG sizes
#   share/man/man1/halvora.1  the manual page
include(GNUInstallDirs)

set(HALVORA_APP_ID org.example.Halvora)
set(HALVORA_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/halvora)
set(HALVORA_PACKAGING_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)

# The program finds its installed files relative to its own directory, so
# that an installed tree can be moved (or unpacked into DESTDIR) whole.
file(RELATIVE_PATH HALVORA_RELATIVE_DATADIR ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/halvora)
set_property(SOURCE src/app/DataLocation.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             HALVORA_INSTALLED_DATA_DIR="${HALVORA_RELATIVE_DATADIR}")

install(TARGETS halvora RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(HALVORA_BUILD_DATA)
  foreach(name Table Nuclide Daughter Alphas Betas Gammas Xrays NuclideValues DaughterUncertainties
          AlphasUncertainties BetasUncertainties GammasUncertainties XraysUncertainties)
    install(FILES ${HALVORA_BIN_DIR}/${name}.rec DESTINATION ${HALVORA_INSTALL_DATADIR})
  endforeach()
  install(FILES ${HALVORA_BIN_DIR}/RecordSet.stamp DESTINATION ${HALVORA_INSTALL_DATADIR})
else()
  message(STATUS "HALVORA_BUILD_DATA is OFF: the installation and the package hold no record files; "
                 "the installed program needs --data-dir or HALVORA_DATA_DIR")
endif()
install(FILES help/halvora.html DESTINATION ${HALVORA_INSTALL_DATADIR})
install(FILES ${HALVORA_PACKAGING_DIR}/${HALVORA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${HALVORA_PACKAGING_DIR}/${HALVORA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${HALVORA_PACKAGING_DIR}/icons/halvora.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${HALVORA_APP_ID}.svg)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${HALVORA_PACKAGING_DIR}/icons/halvora-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${HALVORA_APP_ID}.png)
endforeach()
install(FILES ${HALVORA_PACKAGING_DIR}/halvora.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The Debian package: halvora_VERSION_ARCH.deb, installed under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME halvora)
set(CPACK_PACKAGE_VENDOR "The Halvora developers")
set(CPACK_PACKAGE_CONTACT "The Halvora developers <halvora@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reference tool for radioactive decay data")
# The long description, in lines that CPack indents for the control file.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Halvora shows the half-lives, decay branches and the alpha, beta, gamma and"
  "X-ray lines of every nuclide, with the physical and chemical data of the"
  "elements beside them. It computes the activity left after a decay time, draws"
  "decay series, a chart of the nuclides and a periodic table, and searches the"
  "nuclides for emission lines near an energy."
  ""
  "Its data, built from ENDF/B-VIII.1 decay data, NUBASE2020 and AME2020, are part"
  "of the package; it needs no network.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries (and the C++ runtime) come from the executable's own
# dependencies; the platform plugins, the fonts that stand in for the
# program's Windows fonts and the icon theme are added by name.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, hicolor-icon-theme")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")
include(CPack)
