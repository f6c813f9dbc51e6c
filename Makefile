# The front door. `make run` plays, `make test` builds and runs every test.
# Both install the Debian packages the project needs on first use (see scripts/setup.sh).

BUILD       ?= build
ASAN_BUILD  ?= build-asan
BENCH_BUILD ?= build-bench
WEB_BUILD   ?= build-web
WEB_PORT    ?= 8080
# The Android library built for this machine (ZORBLET_ANDROID), with the host tree's resources.
ANDROID_BUILD ?= build-android
JOBS        ?= $(shell nproc)
WERROR      ?= ON
STAMP       := .setup-done
CMAKE_FLAGS ?=

.PHONY: all setup build android-build run test test-sanitize bench fuzz soak format format-check install clean web web-run test-web

all: build

$(STAMP): scripts/setup.sh
	bash scripts/setup.sh
	@touch $(STAMP)

setup: $(STAMP)

$(BUILD)/build.ninja: $(STAMP) CMakeLists.txt
	cmake -S . -B $(BUILD) -G Ninja -DZORBLET_WERROR=$(WERROR) $(CMAKE_FLAGS)

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

$(ANDROID_BUILD)/build.ninja: $(STAMP) CMakeLists.txt
	cmake -S . -B $(ANDROID_BUILD) -G Ninja -DZORBLET_ANDROID=ON \
	    -DZORBLET_HOST_BUILD_DIR=$(abspath $(BUILD)) -DZORBLET_WERROR=$(WERROR) $(CMAKE_FLAGS)

# Needs the host tree first: its generator draws the resources, its simulator checks the run.
android-build: build $(ANDROID_BUILD)/build.ninja
	cmake --build $(ANDROID_BUILD) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD)

test: build android-build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ANDROID_BUILD) --output-on-failure -j $(JOBS)

test-sanitize: $(STAMP)
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORBLET_WERROR=$(WERROR) \
	    -DZORBLET_SANITIZE=ON $(CMAKE_FLAGS)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	    ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -LE no-sanitize

# The browser build: the native tree draws the resources, the web tree builds the page.
web: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zorblet_assets zorblet_schedules zorblet-sim
	JOBS=$(JOBS) bash scripts/web-build.sh $(BUILD) $(WEB_BUILD)

web-run: web
	python3 scripts/web-serve.py $(WEB_BUILD) --port $(WEB_PORT)

test-web: web
	bash tests/web/run.sh $(BUILD) $(WEB_BUILD)

bench: $(STAMP)
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORBLET_BUILD_BENCH=ON -DZORBLET_BUILD_TESTS=OFF \
	    -DZORBLET_WERROR=$(WERROR) $(CMAKE_FLAGS)
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@if [ -x scripts/bench.sh ]; then bash scripts/bench.sh $(BENCH_BUILD); else echo "no benchmarks yet"; fi

fuzz: $(STAMP)
	@if [ -x scripts/fuzz.sh ]; then bash scripts/fuzz.sh; else echo "no fuzz targets yet"; fi

soak: build
	@if [ -x scripts/soak.sh ]; then bash scripts/soak.sh $(BUILD); else echo "no soak tests yet"; fi

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails, naming each file and line, where the tree differs from .clang-format.
format-check: $(STAMP)
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

install: build
	cmake --install $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(WEB_BUILD) $(ANDROID_BUILD)
