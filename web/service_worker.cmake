# Writes the service worker with the files it caches (FILES, separated by commas), each with
# its SHA-256, and the build's name: a hash of all of them. The site's folder itself ('./') is
# its index.html.
# cmake -DTEMPLATE=sw.js -DSITE=site -DFILES=index.html,page.js -DOUTPUT=site/sw.js -P service_worker.cmake
string(REPLACE "," ";" files "${FILES}")
set(hashes "")
set(listed "")
foreach(file IN LISTS files)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes ${hash})
  string(APPEND listed ",\"${file}\":\"${hash}\"")
  if(file STREQUAL "index.html")
    string(APPEND listed ",\"./\":\"${hash}\"")
  endif()
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 16 PLINDOR_BUILD)
string(SUBSTRING "${listed}" 1 -1 listed)
set(PLINDOR_HASHES "{${listed}}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
