# Browser build (emscripten): the game as sulvan-city.js + .wasm next to our own page, the
# page's scripts and the resource pack. Included by the top CMakeLists when EMSCRIPTEN is set.

set(SULVAN_WEB_OUT "${CMAKE_BINARY_DIR}/out" CACHE PATH "Folder that receives the playable page")

# nlohmann-json is header-only; only its own folder is handed to the compiler, never the host's
# whole /usr/include (its C library headers would shadow emscripten's).
find_path(SULVAN_NLOHMANN_INCLUDE nlohmann/json.hpp PATHS /usr/include /usr/local/include
          NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(SULVAN_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(COPY "${SULVAN_NLOHMANN_INCLUDE}/nlohmann" DESTINATION "${SULVAN_WEB_INCLUDE}")
target_include_directories(sulvan SYSTEM PUBLIC "${SULVAN_WEB_INCLUDE}")

# No exceptions in the browser: a throw must not compile, and the JSON library then reports
# errors through its no-throw paths.
target_compile_options(sulvan PUBLIC -fno-exceptions)
# libc++ of this toolchain has coroutines only under std::experimental (see engine/coro.h);
# clang 14 warns about that on every coroutine, which says nothing about our code.
target_compile_options(sulvan PUBLIC -Wno-deprecated-experimental-coroutine)

set(SULVAN_WEB_DIR "${CMAKE_CURRENT_LIST_DIR}")
set(SULVAN_WEB_GLUE "${SULVAN_WEB_DIR}/glue.js" "${SULVAN_WEB_DIR}/glue_input.js" "${SULVAN_WEB_DIR}/glue_net.js"
                    "${SULVAN_WEB_DIR}/glue_audio.js")
set(SULVAN_WEB_PAGE "${SULVAN_WEB_DIR}/index.html" "${SULVAN_WEB_DIR}/start.js" "${SULVAN_WEB_DIR}/eingabe.js")

function(sulvan_web_link target)
  set(glue_flags "")
  foreach(js IN LISTS SULVAN_WEB_GLUE)
    list(APPEND glue_flags "SHELL:--pre-js ${js}")
  endforeach()
  target_link_options(${target} PRIVATE
    ${glue_flags}
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=67108864"
    "SHELL:-s EXPORTED_FUNCTIONS=['_main','_malloc','_free']"
    "SHELL:-s DISABLE_EXCEPTION_CATCHING=1")
  # Debian's emscripten runs its optimiser under node and finds its modules only there,
  # whoever starts the build.
  set_target_properties(${target} PROPERTIES
    CXX_LINKER_LAUNCHER "${CMAKE_COMMAND};-E;env;NODE_PATH=/usr/share/nodejs"
    SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${SULVAN_WEB_OUT}"
    LINK_DEPENDS "${SULVAN_WEB_GLUE}")
endfunction()

# The executable is declared after this file is read, so its settings wait until the end.
function(sulvan_web_setup_game)
  sulvan_web_link(sulvan-city)
  add_custom_command(TARGET sulvan-city POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DOUT=${SULVAN_WEB_OUT}
            -P ${SULVAN_WEB_DIR}/site.cmake
    COMMENT "Page and resource pack into ${SULVAN_WEB_OUT}")

  # The backend's own checks in a real browser, for the browser test only.
  add_executable(sulvan-web-probe EXCLUDE_FROM_ALL ${SULVAN_WEB_DIR}/test/probe.cpp
                 ${SULVAN_WEB_DIR}/test/probe_drawing.cpp)
  target_link_libraries(sulvan-web-probe PRIVATE sulvan)
  target_compile_options(sulvan-web-probe PRIVATE ${SULVAN_WARNINGS})
  sulvan_web_link(sulvan-web-probe)
  add_dependencies(sulvan-web-probe sulvan-city)
  add_custom_command(TARGET sulvan-web-probe POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSRC=${CMAKE_SOURCE_DIR} -DOUT=${SULVAN_WEB_OUT} -DPROBE=1
            -P ${SULVAN_WEB_DIR}/site.cmake
    COMMENT "Probe page into ${SULVAN_WEB_OUT}")
endfunction()
cmake_language(DEFER CALL sulvan_web_setup_game)
