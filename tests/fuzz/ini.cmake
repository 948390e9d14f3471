# The INI reader's fuzz target, included by CMakeLists.txt beside it.
tarsel_add_fuzzer(fuzz_ini fuzz_ini.cpp tarsel_settings)
target_include_directories(fuzz_ini PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/../settings)
