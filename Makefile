# The two entry points of the README: `make run` and `make test`.
PRESET ?= default
BUILD_DIR := $(if $(filter asan,$(PRESET)),build-asan,build)
CTEST_ARGS ?=

.PHONY: deps configure build build-program run test bench deb format format-check clean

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

# Ends with what was skipped and why, whether the tests passed or not.
test: build
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp ctest --test-dir $(BUILD_DIR) --output-on-failure $(CTEST_ARGS); \
	status=$$?; tools/skip-report $(BUILD_DIR); exit $$status

bench: configure
	cmake --build $(BUILD_DIR) -j$$(nproc) --target hailstand hailstand_benchmarks
	bench/run-all $(BUILD_DIR)

# The Debian package, in $(BUILD_DIR)/package/.
deb: build-program
	cd $(BUILD_DIR) && cpack

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming the lines, where a source file is not as `make format` leaves it.
format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build build-asan
