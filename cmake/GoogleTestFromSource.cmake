# GoogleTest and GoogleMock built inside the project from their sources
# (Debian's googletest package puts them in /usr/src/googletest), for builds
# whose target system has no installed copy: the cross builds. The targets
# get the names that find_package(GTest) gives (GoogleTest's own aliases).
set(SECTION_GOOGLETEST_SOURCE /usr/src/googletest
    CACHE PATH "GoogleTest sources for cross builds")
if(NOT EXISTS ${SECTION_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${SECTION_GOOGLETEST_SOURCE}: "
                      "install Debian's googletest package (scripts/install-deps.sh)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${SECTION_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
