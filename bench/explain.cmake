# Reading an expression for its colours and its explanation (bench_explain.cpp).
add_executable(bench_explain ${CMAKE_CURRENT_LIST_DIR}/bench_explain.cpp)
target_link_libraries(bench_explain PRIVATE tarsel_explain tarsel_reference tarsel_warnings)
