# Key to typed character painted while a search runs, in the real window (bench_key_latency.cpp).
add_executable(bench_key_latency ${CMAKE_CURRENT_LIST_DIR}/bench_key_latency.cpp)
target_link_libraries(bench_key_latency PRIVATE tarsel_app tarsel_bench_subject Qt6::Test tarsel_warnings)
target_compile_features(bench_key_latency PRIVATE cxx_std_20)
