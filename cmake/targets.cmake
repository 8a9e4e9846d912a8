# A folder is a target: every source below it belongs to it, and no list of files is kept.

# tkra_precompile(<name> HEADERS <header>... LINKS <target>...)
# Makes a precompiled header that other targets share.
function(tkra_precompile name)
    cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
endfunction()

set(TKRA_CORE_HEADERS <QDateTime> <QDir> <QHash> <QObject> <QStringList> <algorithm> <functional> <memory>)
set(TKRA_UI_HEADERS ${TKRA_CORE_HEADERS} <QApplication> <QBoxLayout> <QDialog> <QKeyEvent> <QLabel> <QMenu>
    <QPainter> <QPushButton> <QTableView>)
tkra_precompile(core_headers HEADERS ${TKRA_CORE_HEADERS} LINKS Qt6::Core)
tkra_precompile(ui_headers HEADERS ${TKRA_UI_HEADERS} LINKS Qt6::Widgets)

# tkra_folder(<target> <STATIC|SHARED> <core|ui> [HEADERS <precompiled>] [<link>...])
# A core/ gets Qt Core alone, which is what keeps rules and stores apart from windows. It shares the
# precompiled headers of its half unless it names others, made with the same flags as its own.
function(tkra_folder target type folder)
    cmake_parse_arguments(ARG "" "HEADERS" "" ${ARGN})
    if(NOT ARG_HEADERS)
        set(ARG_HEADERS ${folder}_headers)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    add_library(${target} ${type} ${sources})
    set_target_properties(${target} PROPERTIES AUTOMOC ON)
    target_precompile_headers(${target} REUSE_FROM ${ARG_HEADERS})
    target_link_libraries(${target} PUBLIC $<IF:$<STREQUAL:${folder},ui>,Qt6::Widgets,Qt6::Core>
        ${ARG_UNPARSED_ARGUMENTS})
    if(type STREQUAL STATIC)
        set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    endif()
endfunction()

# tkra_halves(<name> [CORE <link>...] [UI <link>...])
# Makes <name>_core and <name>_ui from core/ and ui/. Tests link these, and so see behind the public header.
function(tkra_halves name)
    cmake_parse_arguments(ARG "" "" "CORE;UI" ${ARGN})
    tkra_folder(${name}_core STATIC core tkracore ${ARG_CORE})
    tkra_folder(${name}_ui STATIC ui ${name}_core tkraui ${ARG_UI})
endfunction()

# tkra_library(<name> [CORE <link>...] [UI <link>...])
# The two halves and the shared object lib<name>.so, which exports what include/<name>.h marks.
function(tkra_library name)
    tkra_halves(${name} ${ARGN})
    add_library(${name} SHARED $<TARGET_OBJECTS:${name}_core> $<TARGET_OBJECTS:${name}_ui>)
    target_link_libraries(${name} PRIVATE ${name}_ui INTERFACE tkraui)
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
    tkra_install(${name})
endfunction()

function(tkra_install target)
    install(TARGETS ${target} DESTINATION .)
    set_property(GLOBAL APPEND PROPERTY TKRA_INSTALLED ${target})
endfunction()
