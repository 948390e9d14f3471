# Opening a large file into 搜索文本 through the real window (bench_window_open.cpp).
add_executable(bench_window_open ${CMAKE_CURRENT_LIST_DIR}/bench_window_open.cpp)
target_link_libraries(bench_window_open PRIVATE tarsel_app tarsel_files tarsel_bench_subject tarsel_warnings)
