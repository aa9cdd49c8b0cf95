# A thin layer over CMake: `make run` starts the tutor, `make test` runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# The Windows console program, cross-built with mingw-w64; its tests run under wine.
WINDOWS_BUILD ?= build-windows
WINDOWS_CMAKE_FLAGS ?=
# Packages: a release build of its own, hardened as Debian builds its programs.
VERSION := $(shell sed -n 's/^project.plindor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
DIST ?= dist
DIST_BUILD ?= build-dist
DIST_CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2 -fstack-protector-strong" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro,-z,now"
# The static site of the page, as target `web` builds it.
WEB_BUILD ?= build-web
WEB_TARGET ?= web
WEB_SITE ?= $(WEB_BUILD)/site

.PHONY: all run test bench clean windows windows-test dist dist-deb dist-windows dist-web

all:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: all
	./$(BUILD)/plindor

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: all
	./$(BUILD)/plindor_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	python3 bench/whole_program.py ./$(BUILD)/plindor

windows:
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  $(WINDOWS_CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target plindor

# The core's tests and the console decoding cross-built and run under wine, then the program
# itself under wine on pipes and on wine's console, driven from the native test build.
windows-test: windows
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	ctest --test-dir $(WINDOWS_BUILD) --output-on-failure
	$(MAKE) test CMAKE_FLAGS="$(CMAKE_FLAGS) -DPLINDOR_WINDOWS_PROGRAM=$(abspath $(WINDOWS_BUILD))/plindor.exe"

dist: dist-deb dist-windows dist-web

dist-deb:
	cmake -S . -B $(DIST_BUILD) $(DIST_CMAKE_FLAGS)
	cmake --build $(DIST_BUILD) -j $(JOBS) --target plindor
	packaging/build-deb $(DIST_BUILD) $(VERSION) $(DIST)

dist-windows: windows
	packaging/build-windows-zip $(WINDOWS_BUILD)/plindor.exe $(VERSION) $(DIST)

dist-web: $(WEB_TARGET)
	packaging/build-web-zip $(WEB_SITE) $(VERSION) $(DIST)

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(DIST_BUILD) $(DIST)
