# Quick start: `make run`, `make check` (the native build and its tests: the
# loop while editing) and `make test` (all three editions). Each installs the
# Debian packages that are missing (as root), configures and builds first.
# A build's own output goes to build/<preset>/build.log; each leg of tests
# ends with one line "LEG: N passed, N failed" (scripts/leg.sh), and `make
# test` with the verdict of its legs (scripts/legs.sh).

JOBS ?= $(shell nproc)
BUILD := build/dev
LEG := scripts/leg.sh
MAKEFLAGS += --no-print-directory

.PHONY: deps deps-test configure configure-test build build-test run check test bench fuzz sanitize soft package web aarch64 python python-test clean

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
	@$(LEG) build native dev $(JOBS)

build-test: configure-test
	@$(LEG) build native dev $(JOBS)

# Without a display (a terminal over ssh, a container) the window opens in a
# virtual X server that no screen shows.
run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display (DISPLAY and WAYLAND_DISPLAY are not set): the window opens in a"; \
	  echo "virtual X server (xvfb-run), where no screen shows it. Press Ctrl+C to end it;"; \
	  echo "to see it, run make run in a desktop session or over ssh -X."; \
	  xvfb-run -a $(BUILD)/ui/section-calc; \
	else \
	  $(BUILD)/ui/section-calc; \
	fi

# The native build and its tests only: the quick loop while editing.
check: build-test
	@$(LEG) test native dev $(JOBS)

# The native suite, the Windows edition under wine, the browser edition and
# the Python module, each to its end; the verdict of all four last.
test:
	@JOBS=$(JOBS) scripts/legs.sh test native windows web python

sanitize: deps-test
	@cmake --preset sanitize >/dev/null
	@$(LEG) build sanitize sanitize $(JOBS)
	@$(LEG) test sanitize sanitize $(JOBS)

# The whole suite with the extended format in software instead of the x87 unit.
soft: deps-test
	@cmake --preset soft >/dev/null
	@$(LEG) build soft soft $(JOBS)
	@$(LEG) test soft soft $(JOBS)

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
	@$(LEG) build web web $(JOBS)
	@cd ui-web/tests && npm ci --no-audit --no-fund --no-progress --loglevel=error >/dev/null
	@$(LEG) test web web $(JOBS)

# The Windows edition in build/windows: cross build, its tests under wine,
# section-calc-<version>-setup.exe and section-calc-<version>-win64.zip. The
# native build is the one its batch tool is compared with.
.PHONY: windows
windows: build
	@scripts/windows.sh $(JOBS)

# The cross build for 64-bit ARM (g++-aarch64-linux-gnu): calc, logic, the
# batch tool and their tests, run under qemu-aarch64. Its test
# section_props_same_as_native and then scripts/compare-cross.sh hold its
# batch tool against the native one, built first (build/dev).
aarch64: configure
	@scripts/install-deps.sh aarch64
	@$(LEG) build native-tool dev $(JOBS) section-props
	@cmake --preset aarch64 >/dev/null
	@$(LEG) build aarch64 aarch64 $(JOBS)
	@$(LEG) test aarch64 aarch64 $(JOBS)

# The Python module section_props: build/python/section_props-<version>-<tag>.whl
# (built offline), beside the batch tool of the same build; python-test
# installs the wheel into a fresh venv and runs its tests (pytest, Dask).
python:
	@scripts/install-deps.sh python
	@cmake --preset python >/dev/null
	@$(LEG) build python python $(JOBS)

python-test:
	@JOBS=$(JOBS) scripts/python-tests.sh

clean:
	rm -rf build
