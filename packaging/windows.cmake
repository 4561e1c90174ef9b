# The Windows build: each program's resources (the skeleton icon in all the
# desktop's sizes, version information, the manifest), the C and C++ runtime
# and SDL2 linked in, and the zip for players: `cmake --build . --target
# gerippel_windows_zip` (scripts/build-windows.sh does all of it).
enable_language(RC)
set(GERIPPEL_WINDOWS_NOTICES "" CACHE STRING
  "Licence texts of the libraries linked in, as TITLE=FILE;..., for COPYRIGHT.txt")

set(win_out ${PROJECT_BINARY_DIR}/windows)
string(JOIN "," ico_sizes ${GERIPPEL_ICON_SIZES})
add_custom_command(OUTPUT ${win_out}/gerippel.ico
  COMMAND gerippel-icon ${ico_sizes} ${win_out}/gerippel.ico
  DEPENDS gerippel-icon
  COMMENT "Drawing the Windows icon" VERBATIM)
add_custom_target(gerippel_windows_icon DEPENDS ${win_out}/gerippel.ico)

function(gerippel_windows_program target description)
  set(program ${target})
  set(icon ${win_out}/gerippel.ico)
  set(manifest ${PROJECT_SOURCE_DIR}/packaging/windows/gerippel.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${win_out}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${win_out}/${target}.rc)
  set_source_files_properties(${win_out}/${target}.rc TARGET_DIRECTORY ${target}
    PROPERTIES OBJECT_DEPENDS "${icon};${manifest}")
  add_dependencies(${target} gerippel_windows_icon)
  # libstdc++, libgcc and winpthreads too: no DLL beside the system's.
  target_link_options(${target} PRIVATE -static $<$<CONFIG:Release,MinSizeRel>:-s>)
endfunction()

# The window game is a windowed program: no console opens with it.
set_target_properties(gerippel PROPERTIES WIN32_EXECUTABLE ON)
target_compile_definitions(gerippel PRIVATE SDL_MAIN_HANDLED)
gerippel_windows_program(gerippel "Das Gerippel")
gerippel_windows_program(gerippel-headless "Das Gerippel without a window, for scripted games")
target_link_libraries(gerippel-headless PRIVATE shell32)  # CommandLineToArgvW

# The zip holds one folder: the programs and the texts, for Notepad.
set(zip_name gerippel-${PROJECT_VERSION}-win64)
set(zip_dir ${win_out}/${zip_name})
set(text_file ${PROJECT_SOURCE_DIR}/packaging/windows/text_file.cmake)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/${zip_name}.zip
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${zip_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${zip_dir}
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:gerippel> $<TARGET_FILE:gerippel-headless> ${zip_dir}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${zip_dir}/PLAYING.txt -DINPUTS=${PROJECT_SOURCE_DIR}/docs/PLAYING.md
    -P ${text_file}
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${zip_dir}/COPYRIGHT.txt
    "-DINPUTS=${PROJECT_SOURCE_DIR}/packaging/copyright;${GERIPPEL_WINDOWS_NOTICES}" -P ${text_file}
  COMMAND ${CMAKE_COMMAND} -E tar cf ${PROJECT_BINARY_DIR}/${zip_name}.zip --format=zip
    --mtime=${GERIPPEL_RELEASE_DATE} -- ${zip_name}
  WORKING_DIRECTORY ${win_out}
  DEPENDS gerippel gerippel-headless ${PROJECT_SOURCE_DIR}/docs/PLAYING.md
    ${PROJECT_SOURCE_DIR}/packaging/copyright ${text_file}
  COMMENT "Packing ${zip_name}.zip" VERBATIM)
add_custom_target(gerippel_windows_zip DEPENDS ${PROJECT_BINARY_DIR}/${zip_name}.zip)
