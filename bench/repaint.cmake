# A repaint of 搜索文本 with a million highlighted matches against one with none (bench_repaint.cpp).
add_executable(bench_repaint ${CMAKE_CURRENT_LIST_DIR}/bench_repaint.cpp)
target_link_libraries(bench_repaint PRIVATE tarsel_app tarsel_bench_subject Qt6::Test tarsel_warnings)
target_compile_features(bench_repaint PRIVATE cxx_std_20)
