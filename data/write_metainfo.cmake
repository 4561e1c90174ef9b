# Writes the software-centre metadata from its template. Used by the build and,
# with cmake -P, by the tests. Expects METAINFO_TEMPLATE, METAINFO_OUTPUT,
# METAINFO_VERSION and METAINFO_DATE (the release), METAINFO_CONTACT (the
# address for updates to the metadata) and METAINFO_HOMEPAGE (empty: the game
# has no web site to link).
#
# Software centres take screenshots only from the web, so they are listed only
# when there is a site to hold them, under screenshots/ there.
set(GERIPPEL_METAINFO_URLS "")
if(METAINFO_HOMEPAGE)
  string(REGEX REPLACE "/+$" "" site "${METAINFO_HOMEPAGE}")
  string(REPLACE "&" "&amp;" site "${site}")
  string(REPLACE "<" "&lt;" site "${site}")
  string(CONCAT GERIPPEL_METAINFO_URLS
    "  <url type=\"homepage\">${site}/</url>\n"
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The skeleton, the four torches and the dog on the field</caption>\n"
    "      <caption xml:lang=\"de\">Das Gerippel, die vier Fackeln und der Hund auf dem Feld</caption>\n"
    "      <image>${site}/screenshots/game.png</image>\n"
    "    </screenshot>\n"
    "    <screenshot>\n"
    "      <caption>The title screen</caption>\n"
    "      <caption xml:lang=\"de\">Das Titelbild</caption>\n"
    "      <image>${site}/screenshots/title.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
configure_file(${METAINFO_TEMPLATE} ${METAINFO_OUTPUT} @ONLY)
