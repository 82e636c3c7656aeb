# The framework is compiled once into kstr_juce, which our libraries, the
# plug-in and every in-process test, tool and benchmark link: one JUCE
# configuration, and each of our sources compiled once, whether it ends up in
# the bundle or in a test program. Only the programs that load the built bundle
# link a second build, kstr_juce_hosting, the same with the framework's VST3
# hosting on; code that both kinds of program link (the transport runner, the
# test mains) is built on kstr_juce_headers, the settings without the code.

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

# JUCE's headers trip GCC 12's dangling-pointer analysis; the warnings are noise.
set(KSTR_JUCE_QUIETING $<$<CXX_COMPILER_ID:GNU>:-Wno-dangling-pointer>)

# Code linked into the plug-in module exports nothing but the module's entry
# points, which the framework's VST3 client marks itself.
set(KSTR_MODULE_CODE_PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)

# kstr_add_juce(<name> [definitions ...])
# The framework's modules compiled into a static library; its users get its
# include folders, definitions and flags.
function(kstr_add_juce name)
    add_library(${name} STATIC)
    target_link_libraries(${name}
        PRIVATE
            juce::juce_audio_processors
            juce::juce_gui_extra
        PUBLIC
            juce::juce_recommended_config_flags
            juce::juce_recommended_warning_flags
            juce::pkgconfig_JUCE_IMG_LINUX_DEPS)
    target_compile_definitions(${name} PUBLIC ${KSTR_JUCE_DEFINITIONS} ${ARGN})
    target_compile_definitions(${name} INTERFACE $<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>)
    target_include_directories(${name} INTERFACE $<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>)
    target_compile_options(${name} PUBLIC ${KSTR_JUCE_QUIETING})
    set_target_properties(${name} PROPERTIES ${KSTR_MODULE_CODE_PROPERTIES} COMPILE_WARNING_AS_ERROR OFF)
endfunction()

kstr_add_juce(kstr_juce)
kstr_add_juce(kstr_juce_hosting JUCE_PLUGINHOST_VST3=1)

add_library(kstr_juce_headers INTERFACE)
target_include_directories(kstr_juce_headers INTERFACE $<TARGET_PROPERTY:kstr_juce,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_definitions(kstr_juce_headers INTERFACE $<TARGET_PROPERTY:kstr_juce,INTERFACE_COMPILE_DEFINITIONS>)
target_link_libraries(kstr_juce_headers INTERFACE
    juce::juce_recommended_config_flags
    juce::juce_recommended_warning_flags)
target_compile_options(kstr_juce_headers INTERFACE ${KSTR_JUCE_QUIETING})

# kstr_add_library(<name> SOURCES ... [LINKS ...])
# A static library of our own code on kstr_juce, linked by the plug-in and the
# test programs alike.
function(kstr_add_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC kstr_juce ${ARG_LINKS})
    set_target_properties(${name} PROPERTIES ${KSTR_MODULE_CODE_PROPERTIES})
endfunction()
