# A thin layer over the CMake presets, one target a step. Each starts with `make deps`,
# which installs the Debian packages that target needs and are missing (apt-get, as root
# or through sudo; scripts/install-deps.sh), then configures, builds or runs.
JOBS ?= $(shell nproc)
# Warnings stop the build only where asked (CI: make test WERROR=ON); the sanitizer and
# fuzz presets, used only for testing, always have them on. `make run` and `make test`
# share one build either way.
WERROR ?= OFF
CONFIGURE = cmake --preset default -DCINEMATICA_WERROR=$(WERROR)

.PHONY: all deps build web bench-web test check-sanitized fuzz fuzz-ci run bench package check-fresh clean

all: build

# The package groups of scripts/install-deps.sh: each target names its own, and its
# steps before (build, for one) install that group.
DEPS = build
check-sanitized test bench-web: DEPS = test web
bench: DEPS = bench
fuzz fuzz-ci: DEPS = fuzz
package: DEPS = package web
web: DEPS = web

deps:
	@scripts/install-deps.sh $(DEPS)

build: deps
	$(CONFIGURE)
	cmake --build --preset default -j $(JOBS)

# The web edition: build/web/cinematica.html, one file that runs in a browser offline
# (emscripten; the web preset).
WEB_BUILD = cmake --preset web && cmake --build --preset web -j $(JOBS)

web: deps
	$(WEB_BUILD)

run: build
	@scripts/run-program.sh build/default

# The web edition's speed in Chromium and Firefox ESR beside a plain page's
# (tests/web/bench_web.js): a bar click to the painted frame, the load to the menu.
WEB_NODE = build/default/tests/web/node
bench-web: build
	$(WEB_BUILD)
	PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --prefix $(WEB_NODE)
	for browser in chromium firefox; do \
	    NODE_PATH=$(WEB_NODE)/node_modules node tests/web/bench_web.js $$browser build/web/cinematica.html || exit 1; \
	done

# The tests include the web edition's, in Chromium and Firefox ESR.
test: build
	$(WEB_BUILD)
	ctest --preset default -j $(JOBS)

# The whole test suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer;
# the first report stops the test that raised it.
check-sanitized: deps
	cmake --preset sanitized
	cmake --build --preset sanitized -j $(JOBS)
	$(WEB_BUILD)
	ctest --preset sanitized -j $(JOBS)

# The fuzz targets (clang, libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer), each
# run from its seed corpus in fuzz/corpus/: a minute each here, ten seconds each in CI.
FUZZ_SECONDS ?= 60

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzz.sh build/fuzz $(FUZZ_SECONDS)

fuzz-ci:
	$(MAKE) fuzz FUZZ_SECONDS=10

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS) --target cinematica_bench cinematica_session plain_qt_window cinematica realclick click_screen click_floor
	@scripts/run-bench.sh build/bench

# The Debian package, built from the default build into build/package/, and beside it
# the web edition's page, build/package/cinematica.html.
# Install it with: sudo apt install ./build/package/cinematica_*.deb
package: build
	cpack --preset default
	$(WEB_BUILD)
	cp build/web/cinematica.html build/package/cinematica.html

# From a clean Debian 12 to the installed program (scripts/check-fresh.sh): the README's
# prerequisite line, make test and make package in one fresh tree, apt install and the
# painted menu in another. As root; takes a while, and is not part of CI. It builds
# with 6 jobs unless given JOBS=N on the command line.
check-fresh:
	scripts/check-fresh.sh

clean:
	rm -rf build
