# Each library's headers are reached through an include root of its own: a
# folder in the build tree that links to that library's folders of the
# source tree and to nothing else. A target so sees the folders of what it
# links and no others, and an include of a layer it does not build on
# fails to compile (scripts/check-includes.sh stays the second line).
#
# quorant_include_root(<target> <folder>...): the folders, as paths from the
# source root; "platform" stands for the interfaces platform/*.h alone.
function(quorant_include_root target)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${target})
  foreach(folder IN LISTS ARGN)
    if(folder STREQUAL "platform")
      file(MAKE_DIRECTORY ${root}/platform)
      file(GLOB interfaces CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/platform/*.h)
      foreach(header IN LISTS interfaces)
        get_filename_component(name ${header} NAME)
        file(CREATE_LINK ${header} ${root}/platform/${name} SYMBOLIC)
      endforeach()
    else()
      get_filename_component(parent ${root}/${folder} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  elseif(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${root})
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
endfunction()
