# The per-line search and the test set runs against searches that find the same (bench_lines.cpp).
add_executable(bench_lines ${CMAKE_CURRENT_LIST_DIR}/bench_lines.cpp)
target_link_libraries(bench_lines PRIVATE tarsel_testsets tarsel_bench_subject tarsel_warnings)
