# A thin layer over CMake: `make run` starts the tutor, `make test` runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all run test bench clean web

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

# The page, built with Debian's emscripten into $(WEB_BUILD)/site. Its JavaScript optimiser runs
# under node and needs Debian's node-acorn, which a node from elsewhere finds through NODE_PATH.
WEB_BUILD ?= build-web
export NODE_PATH ?= $(shell dpkg -L node-acorn 2>/dev/null | grep -m1 '/nodejs/acorn$$' | xargs -r dirname)

web:
	emcmake cmake -S . -B $(WEB_BUILD) $(CMAKE_FLAGS)
	cmake --build $(WEB_BUILD) -j $(JOBS)

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
