# Picture tests: the built archive through the game's loader (headless, on the recording
# renderer), and the launcher picture and program icon decoded.
add_executable(content_pictures_tests pictures_test.cpp)
target_include_directories(content_pictures_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/gfx)
target_link_libraries(content_pictures_tests PRIVATE vellara_gfx vellara_ui GTest::gtest
                      GTest::gtest_main)
target_compile_definitions(content_pictures_tests PRIVATE
                           VELLARA_CONTENT_DIR="${VELLARA_CONTENT_DIR}")
add_dependencies(content_pictures_tests content)
vellara_warnings(content_pictures_tests)
gtest_discover_tests(content_pictures_tests TEST_PREFIX content_pictures. PROPERTIES LABELS content)

add_test(NAME content_pictures_files
         COMMAND ${VELLARA_CONTENT_PYTHON} -B ${CMAKE_CURRENT_SOURCE_DIR}/test_pictures.py
                 --content ${CMAKE_BINARY_DIR}/content --geometry-tool $<TARGET_FILE:vellara-geometry>
                 --tools ${PROJECT_SOURCE_DIR}/tools/content/pictures)
set_tests_properties(content_pictures_files PROPERTIES LABELS content)

# Single-byte damage to the built archive, loaded through the game's loader each time: a
# sample of the positions here (bench/gfx/damage_sweep.sh runs the full sweep).
add_executable(vellara-damage-sweep damage_sweep.cpp)
target_include_directories(vellara-damage-sweep PRIVATE ${PROJECT_SOURCE_DIR}/tests/gfx)
target_link_libraries(vellara-damage-sweep PRIVATE vellara_gfx)
add_dependencies(vellara-damage-sweep content)
vellara_warnings(vellara-damage-sweep)
if(VELLARA_SANITIZE)
  # Each load decrypts, inflates and decodes the whole archive: fewer positions under the
  # sanitizers, which make that several times slower.
  set(sweep_sample --stride 40 --payload 1)
else()
  set(sweep_sample --stride 8 --payload 2)
endif()
add_test(NAME content_damage_sweep
         COMMAND vellara-damage-sweep ${VELLARA_CONTENT_DIR}/vellara.dat
                 ${VELLARA_CONTENT_DIR}/vellara.def ${sweep_sample})
set_tests_properties(content_damage_sweep PROPERTIES LABELS content TIMEOUT 900)

# The launcher's looks as built, and where they lie on its picture.
add_executable(content_launcher_tests launcher_looks_test.cpp)
target_link_libraries(content_launcher_tests PRIVATE vellara_app_core GTest::gtest
                      GTest::gtest_main)
target_compile_definitions(content_launcher_tests PRIVATE
                           VELLARA_BUILT_CONTENT="${CMAKE_BINARY_DIR}/content")
add_dependencies(content_launcher_tests content_pictures content_interface)
vellara_warnings(content_launcher_tests)
gtest_discover_tests(content_launcher_tests TEST_PREFIX content_launcher. PROPERTIES
                     LABELS content)
