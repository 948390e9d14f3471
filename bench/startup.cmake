# Start-up of the main window against a bare Qt window (bench_startup starts both).
add_library(tarsel_startup_probe STATIC startup/StartupProbe.cpp startup/StartupProbe.h)
target_include_directories(tarsel_startup_probe PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/startup)
target_link_libraries(tarsel_startup_probe PUBLIC Qt6::Widgets PRIVATE tarsel_warnings)

add_executable(startup_app startup/startup_app.cpp)
target_link_libraries(startup_app PRIVATE tarsel_app tarsel_startup_probe tarsel_warnings)
add_executable(startup_bare startup/startup_bare.cpp)
target_link_libraries(startup_bare PRIVATE tarsel_startup_probe tarsel_warnings)
add_executable(startup_label startup/startup_label.cpp)
target_link_libraries(startup_label PRIVATE tarsel_startup_probe tarsel_warnings)
add_executable(bench_startup startup/bench_startup.cpp)
target_link_libraries(bench_startup PRIVATE tarsel_startup_probe tarsel_warnings)
add_dependencies(bench_startup startup_app startup_bare startup_label)
