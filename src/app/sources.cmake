set(sources
  ${CMAKE_CURRENT_LIST_DIR}/application.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/application_qml.cpp
  ${CMAKE_CURRENT_LIST_DIR}/installation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scale_choice.cpp
  ${CMAKE_CURRENT_LIST_DIR}/single_instance.cpp
  ${CMAKE_CURRENT_LIST_DIR}/system_tray.cpp
  ${CMAKE_CURRENT_LIST_DIR}/update.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../resources/client.qrc
)
# The pages, compiled ahead of time into the program (src/CMakeLists.txt).
set(qml_resources ${CMAKE_CURRENT_LIST_DIR}/../qml/qml.qrc)
set(libraries Qt5::Widgets Qt5::Qml Qt5::Quick)
