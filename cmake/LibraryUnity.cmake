# The three libraries' sources compiled a folder's files at a time (the CI
# trees): most of a library source's build under the sanitizers is code for
# the inline functions and templates it uses, emitted and optimised again by
# every source that uses them; a batch emits them once.
#
# Only the sources listed in cmake/library-unity.txt join a batch, each with
# its folder's sources of the same group; scripts/library-unity.py writes
# the list from a configured CI tree. It compiles each folder's sources as
# one translation unit and moves out every source that clashes there (a
# name defined at file scope as another source defines it) or whose symbols
# differ from what it defines and references alone (a call that now resolves
# to another source's overload). A source the list does not name (added
# since, or moved out) compiles alone, so a new file never breaks the build.
option(QV_LIB_UNITY "Compile the libraries' sources in batches of one folder's files" OFF)
set(QV_LIB_UNITY_SIZE 8 CACHE STRING "Library sources in one batch at most (QV_LIB_UNITY)")
set(QV_LIB_UNITY_LIST ${PROJECT_SOURCE_DIR}/cmake/library-unity.txt)

# Replaces the listed sources of <target> by batch files written into
# <its binary dir>/unity/<target>/, each source included by its path from
# there: a fresh checkout of the same layout writes the same bytes, and the
# compiler cache serves it. A batch is written only when its text changes.
function(qv_library_unity target)
  if(NOT QV_LIB_UNITY)
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QV_LIB_UNITY_LIST})
  file(STRINGS ${QV_LIB_UNITY_LIST} lines REGEX "^[^#]")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "^([^ ]+) ([0-9]+)$" ok "${line}")
    if(ok)
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" id)
      set(group_${id} ${CMAKE_MATCH_2})
    endif()
  endforeach()
  get_target_property(srcs ${target} SOURCES)
  get_target_property(src_dir ${target} SOURCE_DIR)
  get_target_property(bin_dir ${target} BINARY_DIR)
  set(batch_dir ${bin_dir}/unity/${target})
  set(keys)
  foreach(src IN LISTS srcs)
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${src_dir})
    if(NOT abs MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${abs})
    string(MAKE_C_IDENTIFIER "${rel}" id)
    if(NOT DEFINED group_${id})
      continue()
    endif()
    # a source with settings of its own keeps its own compile
    foreach(p SKIP_UNITY_BUILD_INCLUSION COMPILE_OPTIONS COMPILE_DEFINITIONS INCLUDE_DIRECTORIES SKIP_PRECOMPILE_HEADERS)
      get_source_file_property(v ${abs} TARGET_DIRECTORY ${target} ${p})
      if(v)
        set(id "")
      endif()
    endforeach()
    if(NOT id)
      continue()
    endif()
    get_filename_component(d ${rel} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${d}_${group_${id}}" key)
    list(APPEND keys ${key})
    list(APPEND files_${key} ${abs})
  endforeach()
  list(REMOVE_DUPLICATES keys)
  set(batched)
  set(batch_files)
  foreach(key IN LISTS keys)
    list(LENGTH files_${key} n)
    if(n LESS 2)
      continue()
    endif()
    list(SORT files_${key})
    math(EXPR batches "(${n} + ${QV_LIB_UNITY_SIZE} - 1) / ${QV_LIB_UNITY_SIZE}")
    set(i 0)
    set(names)
    foreach(abs IN LISTS files_${key})
      math(EXPR b "${i} * ${batches} / ${n}")
      file(RELATIVE_PATH from_batch ${batch_dir} ${abs})
      string(APPEND text_${key}_${b} "#include \"${from_batch}\"\n")
      list(APPEND names ${key}_${b})
      list(APPEND batched ${abs})
      math(EXPR i "${i} + 1")
    endforeach()
    list(REMOVE_DUPLICATES names)
    foreach(name IN LISTS names)
      set(file ${batch_dir}/${name}.cpp)
      set(text "/* A batch of ${target}'s sources (cmake/LibraryUnity.cmake). */\n${text_${name}}")
      qv_write_if_changed(${file} "${text}")
      list(APPEND batch_files ${file})
    endforeach()
  endforeach()
  if(NOT batch_files)
    return()
  endif()
  # The sources stay in the target for their dependencies and editors, the
  # batches are what compiles.
  set_source_files_properties(${batched} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${batch_files})
  # A macro one source defines again for the next is an error, not a warning.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set_source_files_properties(${batch_files} TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS -Werror=macro-redefined)
  endif()
endfunction()
