# Opening a 100 MB text file and exporting 100,000 result rows (bench_files.cpp).
add_executable(bench_files ${CMAKE_CURRENT_LIST_DIR}/bench_files.cpp)
target_link_libraries(bench_files PRIVATE tarsel_files tarsel_regex tarsel_bench_subject tarsel_warnings)
