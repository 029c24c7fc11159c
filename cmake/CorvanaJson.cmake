# SPDX-License-Identifier: GPL-3.0-or-later
# nlohmann's JSON library (Debian: nlohmann-json3-dev, header-only) as the target Corvana::json.
# The project file and every JSON the programs write go through it. A cross-build has no copy of
# its own under its search root: it takes the host's headers, copied into the build folder so that
# nothing else of the host's include folder reaches the Windows compiler.
find_package(nlohmann_json 3.10 QUIET)
add_library(third_party_json INTERFACE)
if(nlohmann_json_FOUND)
  target_link_libraries(third_party_json INTERFACE nlohmann_json::nlohmann_json)
else()
  find_path(CORVANA_NLOHMANN_JSON_INCLUDE_DIR nlohmann/json.hpp
            PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH)
  if(NOT CORVANA_NLOHMANN_JSON_INCLUDE_DIR)
    message(FATAL_ERROR "nlohmann/json.hpp not found: install Debian's nlohmann-json3-dev")
  endif()
  set(_json_copy "${CMAKE_BINARY_DIR}/third-party/json")
  file(COPY "${CORVANA_NLOHMANN_JSON_INCLUDE_DIR}/nlohmann" DESTINATION "${_json_copy}")
  target_include_directories(third_party_json SYSTEM INTERFACE "${_json_copy}")
endif()
add_library(Corvana::json ALIAS third_party_json)
