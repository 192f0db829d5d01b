# The two entry points of the README: `make run` and `make test`.
PRESET ?= default
BUILD_DIR := $(if $(filter asan,$(PRESET)),build-asan,build)
CTEST_ARGS ?=

.PHONY: deps configure build build-program run test bench deb format clean

deps:
	tools/install-deps

configure: deps
	cmake --preset $(PRESET)

# Everything: the program, its tests and the benchmarks.
build: configure
	cmake --build $(BUILD_DIR) -j$$(nproc)

# The program alone, without the tests and benchmarks.
build-program: configure
	cmake --build $(BUILD_DIR) -j$$(nproc) --target hailstand

run: build-program
	exec $(BUILD_DIR)/bin/hailstand

test: build
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp ctest --test-dir $(BUILD_DIR) --output-on-failure $(CTEST_ARGS)

bench: configure
	cmake --build $(BUILD_DIR) -j$$(nproc) --target hailstand hailstand_benchmarks
	bench/run-all $(BUILD_DIR)

# The Debian package, in $(BUILD_DIR)/package/.
deb: build-program
	cd $(BUILD_DIR) && cpack

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan
