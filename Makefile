# A thin layer over CMake: `make run` starts the tutor, `make test` runs every test.
BUILD ?= build
CMAKE_FLAGS ?=
JOBS ?= $(shell nproc)

.PHONY: all run test bench clean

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

clean:
	rm -rf $(BUILD)
