# Everything comes from the distribution; scripts/packages.txt lists the Debian packages.

find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(CLI11 REQUIRED)
find_package(utf8cpp REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf)
# The game loads these two when it first needs them: the one for a picture that is not a PNG, which only the packer
# links, and the mixer when the sound device opens, which only the tests link.
pkg_check_modules(SDL_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
pkg_check_modules(LZ4 REQUIRED IMPORTED_TARGET liblz4)
# HTTP loads its library at the first transfer, archives theirs at the first patch, and the account's requests the
# encryption library at the first of them: the game takes only their headers. The sandbox and the tests link them.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(TINYXML2 REQUIRED IMPORTED_TARGET tinyxml2)
pkg_check_modules(JSONCPP REQUIRED IMPORTED_TARGET jsoncpp)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

set(font_folders /usr/share/fonts/truetype/wqy /usr/share/fonts/truetype/noto)
find_file(MIRAVO_TEXT_FONT wqy-microhei.ttc PATHS ${font_folders} REQUIRED)
find_file(MIRAVO_GLYPH_FONT NotoColorEmoji.ttf PATHS ${font_folders} REQUIRED)
