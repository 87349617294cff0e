# Uses decreal as another project would and checks what it gets.
#   cmake -DMODE=... -DBUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=... [-DSANITIZE=ON] -P consumer_check.cmake
# MODE
#   package       install BUILD_DIR into a scratch prefix; build the consumer
#                 project with find_package, and usage.c with pkg-config and
#                 gcc -std=c11 -Wall -Werror; check that the README shows the
#                 three examples verbatim
#   subdirectory  the consumer takes the source tree with add_subdirectory,
#                 and its install holds nothing of decreal
#   fetchcontent  the consumer fetches the committed HEAD of SOURCE_DIR's git
#                 clone with FetchContent
#   shared        build SOURCE_DIR with BUILD_SHARED_LIBS=ON and install it:
#                 the soname carries the major version, the dynamic symbols
#                 are only the public declarations, the consumer and the
#                 pkg-config C program run against it, and the installed
#                 calculator starts from the prefix (RUNPATH $ORIGIN/../lib)
# Every consumer program runs and must print what its source says.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/public_names.cmake)
set(consumer ${SOURCE_DIR}/tests/consumer)
set(expect_real_usage "0.3\n0.333333333333333333333333333333\n1157.62\n1.414213562373095048801688724209698078569671875376948073176\n")
set(expect_usage "+3.000000000000000000000000000000000000000000000000000000000E-0001\n")
set(expect_usage_c "+1.414213562373095048801688724210\n+6.2831853071795864769E+0000\n")
set(expect_plugin_user "+3.00000000000E+0000\n")

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

# Runs the program and compares its output with expect_<name>.
function(check_output program name)
  run("${name}" ${CMAKE_COMMAND} -E env "LD_LIBRARY_PATH=${WORK_DIR}/prefix/${libdir}" ${program})
  if(NOT out STREQUAL "${expect_${name}}")
    message(FATAL_ERROR "${name} printed '${out}', expected '${expect_${name}}'")
  endif()
endfunction()

# Configures and builds the consumer project with the given cache options,
# then runs its programs.
function(build_consumer)
  set(flags "")
  if(SANITIZE)
    set(flags "-fsanitize=address,undefined")
  endif()
  run("configuring the consumer" ${CMAKE_COMMAND} -S ${consumer} -B ${WORK_DIR}/build -G Ninja
      "-DCMAKE_CXX_FLAGS=${flags}" "-DCMAKE_C_FLAGS=${flags}" ${ARGN})
  run("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/build)
  check_output(${WORK_DIR}/build/real_usage real_usage)
  check_output(${WORK_DIR}/build/usage usage)
  check_output(${WORK_DIR}/build/usage_c usage_c)
  if(EXISTS ${WORK_DIR}/build/plugin_user)
    check_output(${WORK_DIR}/build/plugin_user plugin_user)
  endif()
endfunction()

# Builds usage.c with the compile and link flags pkg-config gives.
function(build_with_pkg_config)
  find_program(PKG_CONFIG pkg-config REQUIRED)
  find_program(GCC gcc REQUIRED)
  set(ENV{PKG_CONFIG_PATH} ${WORK_DIR}/prefix/${libdir}/pkgconfig)
  run("pkg-config" ${PKG_CONFIG} --cflags --libs decreal)
  string(STRIP "${out}" pc_flags)
  separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
  run("gcc -std=c11 with pkg-config" ${GCC} -std=c11 -Wall -Werror ${consumer}/usage.c ${pc_flags}
      -o ${WORK_DIR}/usage_c_pc)
  check_output(${WORK_DIR}/usage_c_pc usage_c)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(libdir lib)

if(MODE STREQUAL "package")
  run("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)
  file(GLOB pc RELATIVE ${WORK_DIR}/prefix ${WORK_DIR}/prefix/lib*/pkgconfig/decreal.pc)
  if(NOT pc)
    message(FATAL_ERROR "no decreal.pc installed")
  endif()
  get_filename_component(libdir ${pc} DIRECTORY)
  get_filename_component(libdir ${libdir} DIRECTORY)
  build_consumer(-DDECREAL_USE=package -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
  if(NOT SANITIZE)
    build_with_pkg_config()
  endif()
  file(READ ${SOURCE_DIR}/README.md readme)
  foreach(example real_usage.cpp usage.cpp usage.c)
    file(READ ${consumer}/${example} text)
    string(FIND "${readme}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "README.md does not show tests/consumer/${example} verbatim")
    endif()
  endforeach()

elseif(MODE STREQUAL "subdirectory")
  build_consumer(-DDECREAL_USE=subdirectory -DDECREAL_SOURCE=${SOURCE_DIR})
  run("installing the consumer" ${CMAKE_COMMAND} --install ${WORK_DIR}/build --prefix ${WORK_DIR}/prefix)
  file(GLOB_RECURSE installed RELATIVE ${WORK_DIR}/prefix ${WORK_DIR}/prefix/*)
  if(NOT installed STREQUAL "bin/usage")
    message(FATAL_ERROR "a subproject decreal installed itself: ${installed}")
  endif()

elseif(MODE STREQUAL "fetchcontent")
  find_program(GIT git REQUIRED)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-parse HEAD
                  RESULT_VARIABLE rc OUTPUT_VARIABLE head OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message("SKIPPED: ${SOURCE_DIR} is not a git clone")
    return()
  endif()
  build_consumer(-DDECREAL_USE=fetchcontent -DDECREAL_SOURCE=${SOURCE_DIR} -DDECREAL_TAG=${head})

elseif(MODE STREQUAL "shared")
  run("configuring the shared library" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/lib -G Ninja
      -DBUILD_SHARED_LIBS=ON -DDECREAL_BUILD_TESTS=OFF -DDECREAL_BUILD_DEMO=OFF -DCMAKE_INSTALL_LIBDIR=lib)
  run("building the shared library" ${CMAKE_COMMAND} --build ${WORK_DIR}/lib)
  run("installing the shared library" ${CMAKE_COMMAND} --install ${WORK_DIR}/lib --prefix ${WORK_DIR}/prefix)
  find_program(READELF readelf REQUIRED)
  find_program(NM nm REQUIRED)
  set(so ${WORK_DIR}/prefix/lib/libdecreal.so)
  run("readelf" ${READELF} -d ${so})
  if(NOT out MATCHES "Library soname: \\[libdecreal\\.so\\.[0-9]+\\]")
    message(FATAL_ERROR "libdecreal.so has no versioned soname:\n${out}")
  endif()
  # Every defined dynamic symbol, demangled, must be a public declaration:
  # its name, or the class it belongs to, is declared DECREAL_API.
  decreal_public_names(public ${SOURCE_DIR}/include)
  run("nm" ${NM} -D --defined-only -C ${so})
  string(REGEX REPLACE "\\[abi:[a-z0-9]+\\]" "" out "${out}")  # to_string[abi:cxx11]
  string(REGEX REPLACE "[][;]" "_" out "${out}")
  string(REPLACE "\n" ";" symbols "${out}")
  set(internal "")
  foreach(line IN LISTS symbols)
    if(NOT line MATCHES "^[0-9a-f]+ [A-Za-z] (.+)$")
      continue()
    endif()
    set(symbol "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "\\(.*" "" name "${symbol}")
    string(REPLACE "::" ";" parts "${name}")
    set(found FALSE)
    foreach(part IN LISTS parts)
      if(part IN_LIST public)
        set(found TRUE)
      endif()
    endforeach()
    if(NOT found)
      string(APPEND internal "  ${symbol}\n")
    endif()
  endforeach()
  if(internal)
    message(FATAL_ERROR "libdecreal.so exports internal symbols:\n${internal}")
  endif()
  build_consumer(-DDECREAL_USE=package -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
  build_with_pkg_config()
  # The installed calculator starts from its prefix with no library path
  # set: its RUNPATH is relative to the binary.
  set(calc ${WORK_DIR}/prefix/bin/decreal-calc)
  run("readelf of the calculator" ${READELF} -d ${calc})
  if(NOT out MATCHES "\\(RUNPATH\\) +Library runpath: \\[\\$ORIGIN/\\.\\./lib\\]")
    message(FATAL_ERROR "the installed decreal-calc has no RUNPATH $ORIGIN/../lib:\n${out}")
  endif()
  run("the installed calculator" ${CMAKE_COMMAND} -E env --unset=LD_LIBRARY_PATH ${calc} "1+2")
  if(NOT out STREQUAL "3\n")
    message(FATAL_ERROR "the installed decreal-calc printed '${out}', expected '3'")
  endif()

else()
  message(FATAL_ERROR "MODE must be package, subdirectory, fetchcontent or shared")
endif()
