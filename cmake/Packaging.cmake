# What a Debian package holds besides the two programs: the AppStream metainfo, a man page for
# each program (compressed, as Debian keeps them), and the CPack settings for `cpack -G DEB`.
set(TARSEL_PROJECT_URL "https://tarsel.example.org" CACHE STRING
    "Address of the project's home page; the metainfo's screenshots are looked up under it")

set(_tarsel_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(_tarsel_generated ${PROJECT_BINARY_DIR}/packaging)

configure_file(${_tarsel_packaging}/tarsel-regex.metainfo.xml.in
               ${_tarsel_generated}/io.github.tarsel.regex.metainfo.xml @ONLY)
install(FILES ${_tarsel_generated}/io.github.tarsel.regex.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

find_program(TARSEL_GZIP gzip REQUIRED)
set(_tarsel_man_pages)
foreach(program tarsel-regex tarsel-probe)
  configure_file(${_tarsel_packaging}/${program}.1 ${_tarsel_generated}/${program}.1 @ONLY)
  # -n: no name or time stamp inside, so that the same page gives the same bytes.
  add_custom_command(OUTPUT ${_tarsel_generated}/${program}.1.gz
                     COMMAND ${TARSEL_GZIP} -9nc ${_tarsel_generated}/${program}.1 > ${_tarsel_generated}/${program}.1.gz
                     DEPENDS ${_tarsel_generated}/${program}.1
                     VERBATIM)
  list(APPEND _tarsel_man_pages ${_tarsel_generated}/${program}.1.gz)
endforeach()
add_custom_target(tarsel_man_pages ALL DEPENDS ${_tarsel_man_pages})
install(FILES ${_tarsel_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME tarsel-regex)
set(CPACK_PACKAGE_VENDOR "Tarsel")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "workbench for JavaScript/VBScript regular expressions")
set(CPACK_PACKAGE_DESCRIPTION
    "Write, debug and learn regular expressions in the JavaScript/VBScript dialect: every match\n"
    "numbered with one column per group as you type, substitutions, a syntax list, a catalogue of\n"
    "ready-made expressions and two Chinese tutorials. tarsel-probe runs the same engine on\n"
    "files, on JSON requests and on test sets.")
set(TARSEL_PACKAGE_MAINTAINER "Tarsel developers <tarsel@example.org>" CACHE STRING
    "Maintainer written into the Debian package")
set(CPACK_PACKAGE_CONTACT ${TARSEL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_HOMEPAGE_URL ${TARSEL_PROJECT_URL})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's Chinese texts need a font that has them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk | fonts-wqy-microhei")
# Paths of the installed files, as /usr/... inside the package.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
