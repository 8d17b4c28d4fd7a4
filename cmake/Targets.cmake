# Sources are collected per folder: adding a file edits no list.
function(miravo_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the standard library and any further headers given. Only headers from outside the project belong
# here: they never change, so the precompiled header is built once and shared through ccache.
function(miravo_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <any> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <deque> <filesystem> <functional>
        <map> <memory> <mutex> <optional> <ranges> <set> <span> <string> <string_view> <thread> <unordered_map>
        <utility> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()
