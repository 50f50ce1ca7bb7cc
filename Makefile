# Quick start: `make run` and `make test`. Both install the Debian packages
# that are missing (as root), configure and build first.

JOBS ?= $(shell nproc)
BUILD := build/dev

.PHONY: deps deps-test configure build run test bench fuzz sanitize soft package aarch64 clean

# What building and running need; the test tools come with the test targets.
deps:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test

configure: deps
	@cmake --preset dev >/dev/null

build: configure
	@cmake --build --preset dev -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: starting the window under xvfb-run."; \
	  xvfb-run -a $(BUILD)/ui/section-calc; \
	else \
	  $(BUILD)/ui/section-calc; \
	fi

test: deps-test build
	@ctest --preset dev -j $(JOBS)

sanitize: deps-test
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

# The whole suite with the extended format in software instead of the x87 unit.
soft: deps-test
	@cmake --preset soft >/dev/null
	@cmake --build --preset soft -j $(JOBS)
	@ctest --preset soft -j $(JOBS)

bench: deps-test
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@scripts/bench.sh build/release

fuzz: deps-test
	@scripts/fuzz.sh $(FUZZ_SECONDS)

package: deps-test build
	@scripts/package.sh

# The cross build for 64-bit ARM (g++-aarch64-linux-gnu): calc, logic, the
# batch tool and their tests, run under qemu-aarch64. scripts/compare-cross.sh
# then holds its batch tool against the native one (build/dev).
aarch64:
	@scripts/install-deps.sh aarch64
	@cmake --preset aarch64 >/dev/null
	@cmake --build --preset aarch64 -j $(JOBS)
	@ctest --preset aarch64 -j $(JOBS)

clean:
	rm -rf build
