# The documents that the packages ship (the Debian package, the Windows
# installer and zip): the README and the manuals, as paths relative to the
# source tree, each followed by every image it shows, read from its text
# (![text](image) and <img src="image">), so that a figure added to a manual
# is shipped with it. A change of a document configures the build again.
function(shipped_documents out)
  set(documents README.md docs/formulas.md docs/batch-tool.md docs/section-files.md docs/window.md
                docs/performance.md docs/python.md)
  set(files "")
  foreach(doc IN LISTS documents)
    set(source ${PROJECT_SOURCE_DIR}/${doc})
    if(NOT EXISTS ${source})
      continue()
    endif()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    get_filename_component(folder ${doc} DIRECTORY)
    list(APPEND files ${doc})
    file(READ ${source} text)
    string(REGEX MATCHALL "!\\[[^]]*\\]\\([^)#]+\\)|<img src=\"[^\"]+\"" images "${text}")
    foreach(image IN LISTS images)
      string(REGEX REPLACE "^!\\[[^]]*\\]\\(|^<img src=\"|[)\"]$" "" image "${image}")
      if(image MATCHES "^[a-z]+:")
        continue()  # not a file of the tree
      endif()
      if(folder)
        set(image ${folder}/${image})
      endif()
      list(APPEND files ${image})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()
