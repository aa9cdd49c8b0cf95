# Writes the service worker with the files it caches (FILES, separated by commas) and the
# build's name: a hash of every one of them.
# cmake -DTEMPLATE=sw.js -DSITE=site -DFILES=index.html,page.js -DOUTPUT=site/sw.js -P service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
set(hashes "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 16 PLINDOR_BUILD)
string(REPLACE "," " " PLINDOR_FILES "${FILES}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
