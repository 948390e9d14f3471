# The step tracer on a backtracking attempt (bench_trace.cpp).
add_executable(bench_trace ${CMAKE_CURRENT_LIST_DIR}/bench_trace.cpp)
target_link_libraries(bench_trace PRIVATE tarsel_trace tarsel_warnings)
