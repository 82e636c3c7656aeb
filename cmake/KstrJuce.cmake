# JUCE is compiled once into kstr_juce for every test, tool and benchmark; the
# plug-in compiles its own copy through juce_add_plugin. Our own libraries are
# built against kstr_juce and also handed to the plug-in as sources
# (kstr_add_library), so both see one consistent JUCE configuration each.

set(KSTR_JUCE_DEFINITIONS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_STRICT_REFCOUNTEDPOINTER=1)

# In a Debug build a failed framework assertion (jassert), which the framework
# only prints unless a debugger is attached, ends the program after printing
# where it failed; so do the leak detectors' reports at exit, which end in an
# assertion too. A test that trips one fails instead of passing.
option(KSTR_FATAL_ASSERTIONS "End the program at a failed framework assertion (Debug builds)" ON)
if(KSTR_FATAL_ASSERTIONS)
    list(APPEND KSTR_JUCE_DEFINITIONS
        "$<$<CONFIG:Debug>:JUCE_LOG_CURRENT_ASSERTION=juce::logAssertion(__FILE__$<COMMA>__LINE__)$<COMMA>::abort()>")
endif()

add_library(kstr_juce STATIC)
target_link_libraries(kstr_juce
    PRIVATE
        juce::juce_audio_processors
        juce::juce_gui_extra
    PUBLIC
        juce::juce_recommended_config_flags
        juce::juce_recommended_warning_flags
        juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
target_compile_definitions(kstr_juce
    PUBLIC ${KSTR_JUCE_DEFINITIONS}
    PRIVATE JUCE_PLUGINHOST_VST3=1)
target_compile_definitions(kstr_juce INTERFACE
    $<TARGET_PROPERTY:kstr_juce,COMPILE_DEFINITIONS>)
target_include_directories(kstr_juce INTERFACE
    $<TARGET_PROPERTY:kstr_juce,INCLUDE_DIRECTORIES>)
set_target_properties(kstr_juce PROPERTIES POSITION_INDEPENDENT_CODE ON COMPILE_WARNING_AS_ERROR OFF)
# JUCE's headers trip GCC 12's dangling-pointer analysis; the warnings are noise.
target_compile_options(kstr_juce PUBLIC $<$<CXX_COMPILER_ID:GNU>:-Wno-dangling-pointer>)

# kstr_add_library(<name> SOURCES ... [LINKS ...])
# A static library of our own code built against kstr_juce; its sources are
# also recorded for the plug-in target, which compiles them with its own JUCE.
function(kstr_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC kstr_juce ${ARG_LINKS})
    set(abs_sources)
    foreach(src IN LISTS ARG_SOURCES)
        get_filename_component(abs "${src}" ABSOLUTE)
        list(APPEND abs_sources "${abs}")
    endforeach()
    set_property(GLOBAL APPEND PROPERTY KSTR_PLUGIN_SOURCES ${abs_sources})
endfunction()
