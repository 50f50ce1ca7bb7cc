# Quick start: `make run` and `make test`. Both install the Debian packages
# that are missing (as root), configure and build first.

JOBS ?= $(shell nproc)
BUILD := build/dev

.PHONY: deps deps-test configure build run test bench fuzz sanitize package clean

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
	@scripts/windows.sh $(JOBS)

sanitize: deps-test
	@cmake --preset sanitize >/dev/null
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

bench: deps-test
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS)
	@scripts/bench.sh build/release

fuzz: deps-test
	@scripts/fuzz.sh $(FUZZ_SECONDS)

package: deps-test build
	@scripts/package.sh

# The Windows edition in build/windows: cross build, its tests under wine,
# section-calc-<version>-setup.exe and section-calc-<version>-win64.zip. The
# native build is the one its batch tool is compared with.
.PHONY: windows
windows: build
	@scripts/windows.sh $(JOBS)

clean:
	rm -rf build
