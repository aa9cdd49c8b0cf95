# Writes the service worker with the build's name: a hash of every file it caches.
# cmake -DTEMPLATE=sw.js -DSITE=site -DOUTPUT=site/sw.js -P service_worker.cmake
set(hashes "")
foreach(file index.html page.css page.js plindor.js plindor.wasm manifest.webmanifest
        icon-192.png icon-512.png)
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING ${build} 0 16 PLINDOR_BUILD)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
