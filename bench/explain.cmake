# Reading an expression for its colours and its explanation (bench_explain.cpp).
add_executable(bench_explain ${CMAKE_CURRENT_LIST_DIR}/bench_explain.cpp)
target_link_libraries(bench_explain PRIVATE tarsel_explain tarsel_reference tarsel_warnings)
target_include_directories(bench_explain PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# The same per keystroke in the real window, with the box's layout and the explanation tree
# (bench_explain_box.cpp).
add_executable(bench_explain_box ${CMAKE_CURRENT_LIST_DIR}/bench_explain_box.cpp)
target_link_libraries(bench_explain_box PRIVATE tarsel_app tarsel_warnings)
