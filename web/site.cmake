# Lays out the site from the page's files and the built module (cmake -P, run by the site
# target): copies them, writes the service worker with the site's version (a hash of every
# file, so any change is a new version) and its file list, and puts gzip and brotli copies beside
# each compressible file for servers that send precompressed files (docs/WEB.md).
# Variables: PAGE_DIR (web/page), SITE_DIR (the module is already there), FILES (the page's
# files to copy, relative to PAGE_DIR, separated by commas).
string(REPLACE "," ";" FILES "${FILES}")
set(site_files mimic-core.js mimic-core.wasm)
foreach(file ${FILES})
  if(NOT file STREQUAL "sw.js")
    configure_file(${PAGE_DIR}/${file} ${SITE_DIR}/${file} COPYONLY)
    list(APPEND site_files ${file})
  endif()
endforeach()
set(hashes "")
set(quoted "\"./\"")
foreach(file ${site_files})
  file(SHA256 ${SITE_DIR}/${file} hash)
  string(APPEND hashes "${hash}")
  if(NOT file STREQUAL "index.html")
    string(APPEND quoted ", \"${file}\"")
  endif()
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 SITE_VERSION)
set(SITE_FILES ${quoted})
configure_file(${PAGE_DIR}/sw.js ${SITE_DIR}/sw.js @ONLY)
list(APPEND site_files sw.js)
# The gzip and brotli copies (compress.mjs, through Node, which the page's tests need anyway).
set(packed "")
foreach(file ${site_files})
  if(file MATCHES "\\.(html|js|css|wasm|webmanifest)$")
    list(APPEND packed ${SITE_DIR}/${file})
  endif()
endforeach()
execute_process(COMMAND node ${PAGE_DIR}/../compress.mjs ${packed} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "compress.mjs failed")
endif()
