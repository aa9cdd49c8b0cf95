# A thin layer over CMake: `make run` starts the tutor, `make test` runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
# The Windows console program, cross-built with mingw-w64; its tests run under wine.
WINDOWS_BUILD ?= build-windows
WINDOWS_CMAKE_FLAGS ?=

.PHONY: all run test bench clean windows windows-test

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

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD)
