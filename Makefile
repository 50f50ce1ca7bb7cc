# Quick start: `make run` and `make test`. Both install the Debian packages
# that are missing (as root), configure and build first.

JOBS ?= $(shell nproc)
BUILD := build/dev

.PHONY: deps deps-test configure configure-test build build-test run test bench fuzz sanitize soft package web aarch64 clean

# What building and running need; the test tools come with the test targets.
deps:
	@scripts/install-deps.sh run

deps-test:
	@scripts/install-deps.sh test

# A new build made by `make run` leaves the tests out: their tools (GoogleTest,
# Python, ...) come with `make test`, which turns them on in the same build.
configure: deps
	@if [ -f $(BUILD)/CMakeCache.txt ]; then \
	  cmake --preset dev >/dev/null; \
	else \
	  cmake --preset dev -DBUILD_TESTING=OFF >/dev/null; \
	fi

configure-test: deps-test
	@cmake --preset dev -DBUILD_TESTING=ON >/dev/null

build: configure
	@cmake --build --preset dev -j $(JOBS)

build-test: configure-test
	@cmake --build --preset dev -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: starting the window under xvfb-run."; \
	  xvfb-run -a $(BUILD)/ui/section-calc; \
	else \
	  $(BUILD)/ui/section-calc; \
	fi

test: build-test
	@ctest --preset dev -j $(JOBS)
	@scripts/windows.sh $(JOBS)
	@$(MAKE) --no-print-directory web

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

# The browser edition: build/web/section-calc.html, then its tests (the unit
# suites under node, the page in headless Chromium against the batch tool of
# the native build).
web: build
	@scripts/install-deps.sh web
	@cmake --preset web >/dev/null
	@cmake --build --preset web -j $(JOBS)
	@cd ui-web/tests && npm ci --no-audit --no-fund --loglevel=error
	@ctest --preset web -j $(JOBS)

# The Windows edition in build/windows: cross build, its tests under wine,
# section-calc-<version>-setup.exe and section-calc-<version>-win64.zip. The
# native build is the one its batch tool is compared with.
.PHONY: windows
windows: build
	@scripts/windows.sh $(JOBS)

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
