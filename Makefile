# A thin layer over CMake: `make run` starts the tutor, `make test` runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# The page, built with Debian's emscripten.
WEB_BUILD ?= build-web
WEB_SITE ?= $(WEB_BUILD)/site
# The Windows console program, cross-built with mingw-w64; its tests run under wine.
WINDOWS_BUILD ?= build-windows
WINDOWS_CMAKE_FLAGS ?=
# Packages: a build of its own, hardened as Debian builds its programs, with the assertions on
# as in every build of the project.
VERSION := $(shell sed -n 's/^project.plindor VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
DIST ?= dist
DIST_BUILD ?= build-dist
DIST_CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Optimised \
  -DCMAKE_CXX_FLAGS="-D_FORTIFY_SOURCE=2 -fstack-protector-strong" \
  -DCMAKE_EXE_LINKER_FLAGS="-Wl,-z,relro,-z,now"

.PHONY: all run check test bench bench-page clean web windows windows-test \
  dist dist-deb dist-windows dist-web

all:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: all
	./$(BUILD)/plindor

# The loop for many times a day: the build and the native tests but the slow ones (long lines
# pasted through the real program). `make test` runs them all.
check: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --label-exclude 'slow|wine'

# PAGE_GROUP=no and WINDOWS_GROUP=no leave out the page's and the Windows program's tests (for
# a second build that shares them). Each group says what it lacks and skips without its tools.
PAGE_GROUP ?= yes
WINDOWS_GROUP ?= yes

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --label-exclude wine
ifeq ($(PAGE_GROUP),yes)
	BUILD=$(BUILD) WEB_BUILD=$(WEB_BUILD) tests/web/run
else
	@echo "== page group not asked for here (PAGE_GROUP=$(PAGE_GROUP))"
endif
ifeq ($(WINDOWS_GROUP),yes)
	BUILD=$(BUILD) WINDOWS_BUILD=$(WINDOWS_BUILD) tests/windows/run
else
	@echo "== Windows group not asked for here (WINDOWS_GROUP=$(WINDOWS_GROUP))"
endif

bench: all
	./$(BUILD)/plindor_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	python3 bench/whole_program.py ./$(BUILD)/plindor

# The page, built with Debian's emscripten into $(WEB_BUILD)/site. Its JavaScript optimiser runs
# under node and needs Debian's node-acorn, which a node from elsewhere finds through NODE_PATH.
export NODE_PATH ?= $(shell dpkg -L node-acorn 2>/dev/null | grep -m1 '/nodejs/acorn$$' | xargs -r dirname)

web:
	emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_FLAGS)
	cmake --build $(WEB_BUILD) -j $(JOBS)

# The page's weight and speed in Chromium, beside the native pass.
bench-page: all web
	node bench/page_bench.mjs

windows:
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  $(WINDOWS_CMAKE_FLAGS)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target plindor

# The Windows group of `make test` alone.
windows-test: all
	BUILD=$(BUILD) WINDOWS_BUILD=$(WINDOWS_BUILD) tests/windows/run

dist: dist-deb dist-windows dist-web

dist-deb:
	cmake -S . -B $(DIST_BUILD) $(DIST_CMAKE_FLAGS)
	cmake --build $(DIST_BUILD) -j $(JOBS) --target plindor
	packaging/build-deb $(DIST_BUILD) $(VERSION) $(DIST)

dist-windows: windows
	packaging/build-windows-zip $(WINDOWS_BUILD)/plindor.exe $(VERSION) $(DIST)

dist-web: web
	packaging/build-web-zip $(WEB_SITE) $(VERSION) $(DIST)

clean:
	rm -rf $(BUILD) $(WEB_BUILD) $(WINDOWS_BUILD) $(DIST_BUILD) $(DIST)
