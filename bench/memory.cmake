# Peak memory of a search with about a million matches in the real window (bench_memory.cpp).
add_executable(bench_memory ${CMAKE_CURRENT_LIST_DIR}/bench_memory.cpp)
target_link_libraries(bench_memory PRIVATE tarsel_app tarsel_bench_subject Qt6::Test tarsel_warnings)
target_compile_features(bench_memory PRIVATE cxx_std_20)
