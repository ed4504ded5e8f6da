# Thin wrapper over CMake. `make run` starts the game, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench balance asan-test fuzz web serve-web web-test clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Only the game itself: the tests, benchmarks and tools wait for `make build`.
run: configure
	@cmake --build $(BUILD) -j $(JOBS) --target onet
	./$(BUILD)/onet $(ARGS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	./$(BUILD)/onet_bench --benchmark_out=$(BUILD)/bench.json --benchmark_out_format=json

# Every level of every set played by the autoplay: build/balance.md.
# Plays BALANCE_JOBS games at a time: the machine is shared.
BALANCE_JOBS ?= 6
balance: build
	@bash scripts/balance $(BUILD) $(BALANCE_JOBS)

asan-test:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="-DONET_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug"

# The browser build into build-web/, served on this machine for a local browser.
web: deps
	@JOBS=$(JOBS) BUILD=$(BUILD) bash scripts/build-web

PORT ?= 8080
HOST ?= 127.0.0.1
serve-web:
	@test -f build-web/index.html || { echo "no build-web/ yet: run make web"; exit 1; }
	@echo "onet on http://$(HOST):$(PORT)/"
	python3 -m http.server $(PORT) --bind $(HOST) --directory build-web

# The browser build played in headless Chromium on a phone-sized page.
web-test: web
	@bash tests/web/run

fuzz: deps
	@bash scripts/fuzz

clean:
	rm -rf build build-asan build-release build-web build-fuzz
