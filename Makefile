# A thin layer over CMake: `make run` starts the tutor, `make test` runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)
WEB_BUILD ?= build-web

.PHONY: all run test bench bench-page clean web

all:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: all
	./$(BUILD)/plindor

# PAGE_GROUP=no leaves out the page and its browser tests (a second build that shares them).
PAGE_GROUP ?= yes

test: all
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
ifeq ($(PAGE_GROUP),yes)
	WEB_BUILD=$(WEB_BUILD) tests/web/run
else
	@echo "== page group not asked for here (PAGE_GROUP=$(PAGE_GROUP))"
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

clean:
	rm -rf $(BUILD) $(WEB_BUILD)
