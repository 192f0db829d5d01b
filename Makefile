# The two entry points of the README: `make run` and `make test`.
PRESET ?= default
BUILD_DIR := $(if $(filter asan,$(PRESET)),build-asan,build)
CTEST_ARGS ?=

.PHONY: deps configure build run test bench format clean

deps:
	tools/install-deps

configure: deps
	cmake --preset $(PRESET)

build: configure
	cmake --build $(BUILD_DIR) -j$$(nproc)

run: build
	@if [ -x $(BUILD_DIR)/bin/hailstand ]; then \
		exec $(BUILD_DIR)/bin/hailstand; \
	else \
		echo "Built. The program itself arrives with the pager."; \
	fi

test: build
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp ctest --test-dir $(BUILD_DIR) --output-on-failure $(CTEST_ARGS)

bench: build
	bench/run-all $(BUILD_DIR)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build build-asan
