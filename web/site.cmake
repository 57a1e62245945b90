# Puts the page, its scripts and the resource pack next to the built game, and lists the pack
# in assets/inhalt.txt so the page can load it before the game starts. With -DPROBE=1 it writes
# only probe.html, the page of the backend checks.
if(PROBE)
  file(READ "${SRC}/web/index.html" page)
  string(REPLACE "sulvan-city.js" "sulvan-web-probe.js" page "${page}")
  file(WRITE "${OUT}/probe.html" "${page}")
  return()
endif()

foreach(f index.html start.js eingabe.js)
  file(COPY "${SRC}/web/${f}" DESTINATION "${OUT}")
endforeach()
file(REMOVE_RECURSE "${OUT}/assets")
file(COPY "${SRC}/assets" DESTINATION "${OUT}")
file(GLOB_RECURSE pack RELATIVE "${SRC}/assets" "${SRC}/assets/*")
list(SORT pack)
list(REMOVE_ITEM pack "inhalt.txt")
string(REPLACE ";" "\n" listing "${pack}")
file(WRITE "${OUT}/assets/inhalt.txt" "${listing}\n")
