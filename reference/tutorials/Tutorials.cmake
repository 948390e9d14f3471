# The two tutorial documents: assembled at build time from their editable sources in this folder
# and embedded in tarsel_reference as Qt resources (:/tutorials/beginner.mht, :/tutorials/advanced.txt).
set(TARSEL_TUTORIAL_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(TARSEL_TUTORIAL_OUTPUT_DIR ${CMAKE_CURRENT_BINARY_DIR}/tutorials)
file(MAKE_DIRECTORY ${TARSEL_TUTORIAL_OUTPUT_DIR})

# Host program that packs the page and its picture into MHTML and re-encodes the text.
add_executable(tarsel-tutorial-pack ${TARSEL_TUTORIAL_SOURCE_DIR}/PackTutorials.cpp)
target_link_libraries(tarsel-tutorial-pack PRIVATE Qt6::Core tarsel_warnings)

# Draws match-diagram.jpg, which is committed; built only when asked for.
add_executable(tarsel-tutorial-diagram EXCLUDE_FROM_ALL ${TARSEL_TUTORIAL_SOURCE_DIR}/MatchDiagram.cpp)
target_link_libraries(tarsel-tutorial-diagram PRIVATE Qt6::Gui tarsel_warnings)

# Opens the written beginner's tutorial in headless Chromium and looks for its picture in the
# screenshot; built only when asked for, by scripts/check-tutorial-picture.sh.
add_executable(tarsel-tutorial-browser-check EXCLUDE_FROM_ALL ${TARSEL_TUTORIAL_SOURCE_DIR}/BrowserPictureCheck.cpp)
target_link_libraries(tarsel-tutorial-browser-check PRIVATE tarsel_reference Qt6::Gui tarsel_warnings)

set(TARSEL_ADVANCED_SOURCE ${TARSEL_TUTORIAL_SOURCE_DIR}/advanced.txt)

add_custom_command(
  OUTPUT ${TARSEL_TUTORIAL_OUTPUT_DIR}/beginner.mht
  COMMAND tarsel-tutorial-pack mhtml
          ${TARSEL_TUTORIAL_SOURCE_DIR}/beginner.html
          ${TARSEL_TUTORIAL_SOURCE_DIR}/match-diagram.jpg
          ${TARSEL_TUTORIAL_OUTPUT_DIR}/beginner.mht
  DEPENDS tarsel-tutorial-pack
          ${TARSEL_TUTORIAL_SOURCE_DIR}/beginner.html
          ${TARSEL_TUTORIAL_SOURCE_DIR}/match-diagram.jpg
  COMMENT "Packing the beginner's tutorial"
  VERBATIM)

add_custom_command(
  OUTPUT ${TARSEL_TUTORIAL_OUTPUT_DIR}/advanced.txt
  COMMAND tarsel-tutorial-pack text ${TARSEL_ADVANCED_SOURCE} ${TARSEL_TUTORIAL_OUTPUT_DIR}/advanced.txt
  DEPENDS tarsel-tutorial-pack ${TARSEL_ADVANCED_SOURCE}
  COMMENT "Encoding the advanced tutorial"
  VERBATIM)

qt_add_resources(tarsel_reference tarsel_tutorials
  PREFIX /tutorials
  BASE ${TARSEL_TUTORIAL_OUTPUT_DIR}
  FILES ${TARSEL_TUTORIAL_OUTPUT_DIR}/beginner.mht ${TARSEL_TUTORIAL_OUTPUT_DIR}/advanced.txt
  OPTIONS --no-compress)
