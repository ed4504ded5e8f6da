# Thin wrapper over CMake's presets (CMakePresets.json). `make run` starts the game, `make test`
# runs every test; PRESET=ci, PRESET=asan choose another configuration of the same targets,
# each in its own folder (dev in build/, the others in build-<preset>/).
PRESET ?= dev
BUILD := $(if $(filter dev,$(PRESET)),build,build-$(PRESET))
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench balance asan-test fuzz web serve-web web-test clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

# Only the game itself: the tests, benchmarks and tools wait for `make build`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target onet
	./$(BUILD)/onet $(ARGS)

# LABEL=store runs one part (the labels are the folders of tests/).
test: build
	ctest --preset $(PRESET) -j $(JOBS) $(if $(LABEL),-L $(LABEL))

bench: build
	./$(BUILD)/onet_bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json

# Every level of every set played by the autoplay: build/balance.md.
# Plays BALANCE_JOBS games at a time: the machine is shared.
BALANCE_JOBS ?= 6
balance: build
	@bash scripts/balance $(BUILD) $(BALANCE_JOBS)

asan-test:
	$(MAKE) test PRESET=asan

# The browser build into build-web/, its icons drawn by the native build of PRESET; what
# ships is in build-web/site/, served on this machine for a local browser, compressed
# copies and cache headers included.
web: deps
	@JOBS=$(JOBS) PRESET=$(PRESET) BUILD=$(BUILD) bash scripts/build-web

PORT ?= 8080
HOST ?= 127.0.0.1
serve-web:
	@/usr/bin/python3 web/serve.py build-web/site --host $(HOST) --port $(PORT)

# The browser build played in headless Chromium on a phone-sized page.
web-test: web
	@bash tests/web/run

fuzz: deps
	@bash scripts/fuzz

clean:
	rm -rf build build-ci build-asan build-release build-web build-fuzz
