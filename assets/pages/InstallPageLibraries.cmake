# Installs the pages' libraries exactly as package-lock.json pins them (npm ci
# checks each package against its recorded hash). A package already in npm's
# cache needs no network; otherwise the npm registry must be reachable.
#   cmake -DNPM=… -DSOURCE_DIR=… -DWORK_DIR=… -DSTAMP=… -P InstallPageLibraries.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${SOURCE_DIR}/package.json ${SOURCE_DIR}/package-lock.json DESTINATION ${WORK_DIR})
execute_process(
  COMMAND ${NPM} ci --ignore-scripts --no-audit --no-fund --prefer-offline
          --fetch-retries=1 --fetch-retry-mintimeout=2000 --fetch-retry-maxtimeout=5000
          --fetch-timeout=30000
  WORKING_DIRECTORY ${WORK_DIR}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR
    "Could not install the calendar page's library lunar-javascript with npm ci "
    "(assets/pages/package-lock.json). It comes from the npm registry, which must be reachable "
    "the first time; later builds use npm's cache.\nnpm said:\n${output}")
endif()
# npm gives the files it unpacks a fixed old time; the stamp tells the build
# when they were installed.
file(TOUCH ${STAMP})
