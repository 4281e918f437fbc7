# A thin layer over the CMake presets. Each target first installs whatever Debian
# packages are missing (apt-get, as root or through sudo), then configures and builds.
JOBS ?= $(shell nproc)

.PHONY: all deps build test run calc bench clean

all: build

deps:
	@scripts/install-deps.sh build

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

test:
	@scripts/install-deps.sh test
	cmake --preset default
	cmake --build --preset default -j $(JOBS)
	ctest --preset default -j $(JOBS)

run: build
	@scripts/run-program.sh build/default

bench:
	@scripts/install-deps.sh bench
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)
	@scripts/run-bench.sh build/bench

clean:
	rm -rf build
