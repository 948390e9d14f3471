# The keystroke and row-copy benchmark over the real window (bench_keystroke.cpp).
add_executable(bench_keystroke ${CMAKE_CURRENT_LIST_DIR}/bench_keystroke.cpp)
target_link_libraries(bench_keystroke PRIVATE tarsel_app Qt6::Test tarsel_warnings)
target_compile_features(bench_keystroke PRIVATE cxx_std_20)
