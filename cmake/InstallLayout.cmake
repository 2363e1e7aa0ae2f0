# Where an installation puts things, below any prefix (/usr for the Debian package,
# /opt/maquetra, ~/.local):
#   lib/maquetra/             the program's own folder: maquetra, maquetra-cli, templates/,
#                             fonts/, third_party/bg_remove/, third_party/icons/ and lib/ (the libraries opened on
#                             first use, ONNX Runtime). The programs find everything beside
#                             themselves, so the folder works wherever it lies.
#   bin/                      links to the two programs
#   share/applications/, share/icons/hicolor/, share/mime/packages/, share/man/man1/,
#   share/doc/maquetra/       desktop entry, icons, MIME type, manual pages, licences
set(MAQUETRA_INSTALL_APPDIR "lib/maquetra")
set(MAQUETRA_INSTALL_LIBDIR "${MAQUETRA_INSTALL_APPDIR}/lib")
set(MAQUETRA_INSTALL_DOCDIR "share/doc/maquetra")
# Directories an installation creates are 755 whatever the umask of the one installing.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Installs bin/NAME as a relative link to the program NAME in the program's folder. The
# link is resolved when the program starts (it looks for its files beside its real path).
function(maquetra_install_program_link name)
  install(CODE "
    set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
    message(STATUS \"Installing: \${bin}/${name}\")
    file(MAKE_DIRECTORY \"\${bin}\")
    file(REMOVE \"\${bin}/${name}\")
    file(CREATE_LINK \"../${MAQUETRA_INSTALL_APPDIR}/${name}\" \"\${bin}/${name}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${bin}/${name}\")
  ")
endfunction()
